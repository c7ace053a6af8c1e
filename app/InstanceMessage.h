// The message a second start sends to the running Manager: UTF-16LE text
// "<opening>|<illustrator name>" without a terminating NUL, tagged 'TLVN'. Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::uint32_t kInstanceMessageTag = 0x544C564E;  // 'TLVN'

struct InstanceRequest {
  std::int32_t opening = 0;  // any number; the receiver ignores values that are no opening
  std::string illustrator;   // UTF-8
};

// The UTF-16 text of the message for an opening and a UTF-8 name.
std::u16string EncodeInstanceMessage(std::int32_t opening, std::string_view illustrator);

// Reads `byteCount` bytes of UTF-16LE text (an odd last byte is not read). Empty when
// the text holds no "|". The number before it is read like _wtoi; the name after it
// loses trailing NULs.
std::optional<InstanceRequest> DecodeInstanceMessage(const void* bytes, std::size_t byteCount);

}  // namespace corvane
