#include "platform/UserFolders.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#else
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/AtomicFile.h"
#endif

#include "platform/Paths.h"

namespace brenvale {
namespace {

#ifdef _WIN32

// A known folder of the user; the program's own folder when the system does not tell.
std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR wide = nullptr;
  std::string folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &wide))) {
    const std::u8string utf8 = std::filesystem::path(wide).u8string();
    folder.assign(utf8.begin(), utf8.end());
  }
  ::CoTaskMemFree(wide);
  return folder.empty() ? ExecutableFolder() : WithTrailingSeparator(folder);
}

#else

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative (which the XDG rule
// says to ignore).
std::string ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return WithTrailingSeparator(config);
  return WithTrailingSeparator(JoinPath(HomeFolder(), ".config"));
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative.
std::string DataHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return WithTrailingSeparator(data);
  return WithTrailingSeparator(JoinPath(JoinPath(HomeFolder(), ".local"), "share"));
}

// The folder a line XDG_DOCUMENTS_DIR="$HOME/yyy" or XDG_DOCUMENTS_DIR="/yyy" of
// user-dirs.dirs names (the last such line, as the shell that reads the file takes it).
// Other forms are not valid there and are ignored.
std::optional<std::string> DocumentsEntry(std::string_view text, const std::string& home) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  std::optional<std::string> folder;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size() && !closed; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    constexpr std::string_view kHome = "$HOME";
    if (value == kHome) {
      folder = home;
    } else if (value.rfind("$HOME/", 0) == 0) {
      folder = JoinPath(home, value.substr(kHome.size() + 1));
    } else if (!value.empty() && value[0] == '/') {
      folder = value;
    }
  }
  return folder;
}

#endif

}  // namespace

std::string UserConfigFolder() {
#ifdef _WIN32
  return KnownFolder(FOLDERID_RoamingAppData) + "Corvanta\\Brenvale\\";
#else
  return ConfigHome() + "Corvanta/Brenvale/";
#endif
}

std::string UserDataFolder() {
#ifdef _WIN32
  return KnownFolder(FOLDERID_RoamingAppData) + "Corvanta\\Brenvale\\";
#else
  return DataHome() + "Corvanta/Brenvale/";
#endif
}

std::string UserDocumentsFolder() {
#ifdef _WIN32
  return KnownFolder(FOLDERID_Documents);
#else
  const std::string home = HomeFolder();
  const FileReadResult dirs = ReadSmallFile(ConfigHome() + "user-dirs.dirs", 1 << 16);
  if (dirs.status == FileReadResult::Status::Done) {
    if (std::optional<std::string> documents = DocumentsEntry(dirs.bytes, home)) {
      return WithTrailingSeparator(*documents);
    }
  }
  const std::string documents = JoinPath(home, "Documents");
  return WithTrailingSeparator(DirectoryExists(documents) ? documents : home);
#endif
}

bool IsInstalledProgramFolder(const std::string& programFolder) {
#ifdef _WIN32
  (void)programFolder;
  return false;
#else
  const std::string prefix = ParentFolder(programFolder);
  return !prefix.empty() && FileExists(prefix + "share/applications/com.corvanta.Brenvale.desktop");
#endif
}

}  // namespace brenvale
