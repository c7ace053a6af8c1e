// English texts of the catalogue, which are also its keys: each is the English text
// exactly as the code shows it. Every other language pairs the same keys, in the same
// order, with its translation (Texts<Lang>.cpp), and checks that while it compiles.
//
// A consteval function is never part of the program: the keys are emitted once, by the
// runtime table kTextsEn in TextsEn.cpp, and not once in every language file.
#pragma once

#include <array>

namespace corvane::catalogue {

consteval auto EnglishKeys() {
  return std::to_array<const char*>({
      // Window header and caption buttons
      "Language",
      "Minimize",
      "Close",

      // Language menu
      "Same as Windows ({language})",

      // Cards and their statuses
      "Install",
      "Update",
      "Open",
      "Open Tovalin",
      "Not installed",
      "Installed: Tovalin {version}",
      "Tovalin is not installed",
      "Tovalin is not available for this version yet",
      "Tovalin {version} · {new} available",
      "Tovalin {version} · up to date",
      "Tovalin is not made for this Illustrator",
      "Tovalin does not support this version yet",
      "Installing...",
      "Updating...",
      "Starts Illustrator if it is closed and opens the Tovalin panel.",
      "More for {illustrator}",
      "Reinstall",
      "Remove",

      // Card menu
      "Show in Explorer",

      // Main page
      "Illustrator",
      "Update all",
      "Install in all",
      "Do not start Illustrator until this finishes.",
      "You opened Tovalin Manager from {illustrator}.",
      "In Illustrator, Tovalin is under Window › Tovalin › Tovalin.",
      "Try again",
      "Remove Tovalin from this computer",
      "Checking...",
      "Check for updates",
      "Contact support",
      "Manager {version}",

      // Empty list and finding Illustrator
      "No Adobe Illustrator was found on this computer.",
      "We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.",
      "Find again",
      "Choose folder…",
      "That folder has no Adobe Illustrator in it.",

      // Set-up and installed pages
      "Install Tovalin",
      "Install Tovalin {version}",
      "Tovalin is installed",
      "Done",

      // Opening the Tovalin panel in Illustrator
      "Opening the Tovalin panel...",
      "Starting {illustrator} with Tovalin...",
      "Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.",
      "Illustrator did not start. Try opening it from the Start menu.",

      // Other copies of the plug-in
      "Another copy of Tovalin is in {folder}. Illustrator would load both.",
      "Show in folder",
      "To remove it, delete {file} from that folder. Tovalin Manager does not touch it.",

      // Close prompt
      "Close {illustrator} to install Tovalin. Save your files first.",
      "Close {illustrator} to update Tovalin. Save your files first.",
      "Close {illustrator} to reinstall Tovalin. Save your files first.",
      "Close {illustrator} to remove Tovalin. Save your files first.",
      "Close and continue",
      "Cancel",
      "Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.",
      "Illustrator is still open - finish in Illustrator, or Cancel.",

      // Closing the window while an operation runs
      "Tovalin is being installed. Please wait.",
      "Tovalin is being updated. Please wait.",
      "Tovalin is being removed. Please wait.",

      // Install and update results
      "Reinstalling needs the internet.",
      "No release to reinstall yet.",
      "Reinstalled in {illustrator}.",
      "Updated to {version}.",
      "Tovalin {version} is installed. Open Tovalin to start.",
      "Quit {illustrator} first - Tovalin is put in while Illustrator is closed.",
      "This release has no Tovalin for this Illustrator.",
      "The download is damaged (its size or checksum does not match). Nothing was installed.",
      "The download could not be unpacked. Nothing was installed.",
      "Nothing was changed.",
      "Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).",
      "Removing...",
      "Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.",
      "Tovalin could not be taken out. Everything was left as it was.",
      "Tovalin could not be taken out completely - what was moved is in {folder}.",
      "No release to install yet.",
      "Tovalin could not be put in. Everything was put back as it was.",
      "Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.",

      // Download messages
      "The release names an address Tovalin does not download from.",
      "The download did not come (it may have expired). Try again.",
      "The download did not come. Check the internet connection and try again.",
      "The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.",

      // Removing from one Illustrator
      "Remove Tovalin from {illustrator}?",
      "It is moved to the backup folder, not deleted. Install puts it back any time.",
      "{others} loads the same copy, so it goes from there too.",
      "Tovalin Manager's copy is removed. The copy in {folder} remains.",
      "Removed. The copy is kept in the backup; Install puts it back.",

      // Removing Tovalin from this computer
      "Remove Tovalin from this computer?",
      "Tovalin in {list}",
      "Everything: Tovalin in every Illustrator, Tovalin Manager and its settings",
      "Tovalin is removed from this computer.",
      "Removed from {list}.",
      "Removed from {list}. Removing Tovalin Manager...",
      "Tovalin Manager could not be removed: {reason}. Everything else is removed.",
      "Removed: {list}.",
      "Not removed: {list}.",
      "{name} ({reason})",
      "its line in Apps is still there",
      "Show folder",

      // Update check
      "Updates will be available here soon",
      "The update could not be checked ({why}) and is not offered.",
      "No connection to the Tovalin server. Check the internet connection.",
      "Updates are not available right now. Try again later.",
      "An update is ready.",
      "Tovalin is up to date.",
      "The server did not answer. Try again when you are online.",

      // Tovalin Manager's own update
      "Tovalin Manager {version} is available.",
      "Could not verify the update.",
      "The version you have keeps working.",
      "Error code: {code}",

      // Support dialog
      "We could not open your mail program. Write to us at this address:",
      "Copy",
      "Address copied.",

      // Lists of names
      "{list} and {last}",
  });
}

}  // namespace corvane::catalogue
