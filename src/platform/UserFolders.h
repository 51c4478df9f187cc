// The current user's folders for the files of an installed program: its settings, and the
// documents a user saves. Each is given with its trailing separator and is not created.
#pragma once

#include <string>

namespace brenvale {

// Where Brenvale keeps the user's own settings.
//   Windows: the roaming application data folder, then "Corvanta\Brenvale\".
//   Elsewhere: $XDG_CONFIG_HOME (an absolute path) or ~/.config, then "Corvanta/Brenvale/"
//   (where the desktop toolkit puts an application's configuration too).
std::string UserConfigFolder();

// Where Brenvale looks for the user's own data files (board and card files in its boards and
// cards folders).
//   Windows: the roaming application data folder, then "Corvanta\Brenvale\" (as settings).
//   Elsewhere: $XDG_DATA_HOME (an absolute path) or ~/.local/share, then "Corvanta/Brenvale/".
std::string UserDataFolder();

// Where the user keeps documents, the first place to offer for a new project.
//   Windows: the Documents known folder.
//   Elsewhere: XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder above when it
//   is set, else ~/Documents when it exists, else the home folder.
std::string UserDocumentsFolder();

// Whether the folder (with its trailing separator) is <prefix>/bin of an installed Brenvale:
// one whose <prefix>/share/applications holds Brenvale's desktop entry. Always false on Windows,
// where programs are not installed into such a layout.
bool IsInstalledProgramFolder(const std::string& programFolder);

}  // namespace brenvale
