// The two colour palettes (light and dark). Colours are 0xRRGGBB; entries 16 and 17
// are alphas (the hover and pressed tint), read with Alpha().
#pragma once

namespace corvane {

enum PaletteEntry : int {
  kGround = 0,
  kCardFill = 1,
  kEdge = 2,
  kInk = 3,
  kMuted = 4,
  kDivider = 5,
  kAccent = 6,
  kAccentHovered = 7,
  kAccentPressed = 8,
  kTextOnAccent = 9,
  kUpdateOffered = 10,
  kSecondaryFill = 11,
  kSecondaryFillHovered = 12,
  kSecondaryFillPressed = 13,
  kSecondaryBorder = 14,
  kTint = 15,
  kHoverAlpha = 16,
  kPressedAlpha = 17,
  kDisabledFill = 18,
  kDisabledText = 19,
  kInfoIcon = 20,
  kDangerText = 21,
  kWarningText = 28,
  kWarningIcon = 34,
  kWarningFill = 35,
  kSuccessFill = 42,
  kSuccessText = 43,
  kErrorFill = 44,
  kErrorText = 45,
  kInfoFill = 46,
  kInfoText = 47,
  kSpinnerTrack = 52,
  kTileBorder = 55,
  kCloseHovered = 56,
};

inline constexpr int kPaletteSize = 57;

class Palette {
 public:
  // The palette for the theme.
  static const Palette& For(bool dark);
  int Color(int entry) const;
  float Alpha(int entry) const;

 private:
  friend struct PaletteTables;
  const int* colors_ = nullptr;
  bool dark_ = false;
};

}  // namespace corvane
