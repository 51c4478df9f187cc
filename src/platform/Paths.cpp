/*
 * Handles path texts as UTF-8 byte strings and wraps the few disk queries the program needs. The
 * text helpers find the last separator with LastSeparator and never touch the disk. The disk
 * functions convert through FsPath and Utf8 so that std::filesystem reads UTF-8 on Windows as
 * well. Their queries pass an error_code instead of throwing, and they report failure through a
 * bool or an empty optional, with the system's reason text when the caller asks for it.
 */
#include "platform/Paths.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace brenvale {

bool IsPathSeparator(char c) {
#ifdef _WIN32
  // Windows takes either slash, so both count when splitting a path there.
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

namespace {

// The program's paths are UTF-8; the file system library takes them as such on every system
// (on Windows it would read a plain std::string in the ANSI code page).
std::filesystem::path FsPath(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Scans from the end and returns the index of the last separator, or npos when there is none:
// "a/b/c" gives 3.
std::size_t LastSeparator(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}
}  // namespace

// Keeps the separator: "src/top.v" gives "src/", and "top.v" gives "".
std::string ExtractFilePath(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

// A path ending in a separator, as "src/", gives "".
std::string ExtractFileName(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  const std::size_t sep = LastSeparator(path);
  const std::size_t nameStart = sep == std::string_view::npos ? 0 : sep + 1;
  // The rfind can land in the folder part, so the dot only counts when it is not before nameStart.
  // For "v1.2/top" the dot is at 2, before nameStart 5, so ".txt" is appended: "v1.2/top.txt". For
  // "a/b.tar.gz" only ".gz" is replaced.
  const std::size_t dot = path.rfind('.');
  std::string result(path);
  if (dot != std::string_view::npos && dot >= nameStart) result.resize(dot);
  result.append(ext);
  return result;
}

// "src/top.v" gives "top", and "src/top" stays "top".
std::string FileBaseName(std::string_view path) { return ChangeFileExt(ExtractFileName(path), ""); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  // An empty folder gives the bare name rather than one starting with a separator.
  if (folder.empty()) return std::string(name);
  return WithTrailingSeparator(folder) + std::string(name);
}

std::string WithTrailingSeparator(std::string_view folder) {
  std::string result(folder);
  // An empty text becomes a lone separator.
  if (result.empty() || !IsPathSeparator(result.back())) result += kPathSeparator;
  return result;
}

std::string ExecutableFolder() {
#ifdef _WIN32
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    // The call returns the buffer size when the name was cut short, so only a length below the
    // size means the whole name fit. The buffer starts at MAX_PATH wide characters and doubles
    // until the name fits.
    const DWORD length =
        ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    // On failure the result is "." with the separator, the same fallback as on other systems.
    if (length == 0) return std::string(".") + kPathSeparator;
    if (length < self.size()) {
      self.resize(length);
      break;
    }
    self.resize(self.size() * 2);  // the name was cut short
  }
  return ExtractFilePath(Utf8(std::filesystem::path(self)));
#else
  std::error_code ec;
  // This link only exists where /proc is mounted; elsewhere ec is set and the fallback folder is
  // used.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string(".") + kPathSeparator;
  return ExtractFilePath(Utf8(self));
#endif
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
#ifdef _WIN32
  // The C runtime's argv is in the ANSI code page and has lost what that cannot show.
  int count = 0;
  // When the wide command line cannot be split, this falls through to the argv that main received.
  if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(std::filesystem::path(wide[i])));
    ::LocalFree(wide);
    return arguments;
  }
#endif
  return std::vector<std::string>(argv, argv + argc);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FsPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(FsPath(path), ec);
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& folder,
                                                      std::string_view extension,
                                                      std::string* reason) {
  std::error_code ec;
  // A folder that is simply absent leaves ec clear, so the reason is "" and the caller can tell
  // that case from a real error.
  if (!std::filesystem::exists(FsPath(folder), ec)) {
    if (reason) *reason = ec ? ec.message() : "";
    return std::nullopt;
  }
  std::filesystem::directory_iterator it(FsPath(folder), ec);
  if (ec) {
    if (reason) *reason = ec.message();
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::u8string name = it->path().filename().u8string();
    const std::string text(name.begin(), name.end());
    // Skips hidden names and any name not ending in the extension; an empty extension keeps every
    // name that does not start with ".".
    if (text.empty() || text.front() == '.' || text.size() < extension.size() ||
        text.compare(text.size() - extension.size(), extension.size(), extension) != 0) {
      continue;
    }
    names.push_back(text);
  }
  if (ec) {
    if (reason) *reason = ec.message();
    return std::nullopt;
  }
  // Sorting happens on the bare names, before the folder is prefixed.
  std::sort(names.begin(), names.end());
  for (std::string& name : names) name = JoinPath(folder, name);
  return names;
}

bool ForceDirectories(const std::string& path, std::string* reason) {
  if (path.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(FsPath(path), ec);
  // Whatever create_directories reported, the folder existing afterwards is what decides, so a
  // folder that was already there counts as success.
  if (DirectoryExists(path)) return true;
  if (reason) *reason = ec ? ec.message() : "it is not a folder";
  return false;
}

bool RemoveEmptyFolder(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path folder = FsPath(path);
  // symlink_status does not follow a link, so a link to a folder is never removed here; an error
  // from either query also gives false.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec)) ||
      !std::filesystem::is_empty(folder, ec) || ec) {
    return false;
  }
  return std::filesystem::remove(folder, ec) && !ec;
}

bool CanCreateFilesIn(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
#ifdef _WIN32
  // A folder's attributes say nothing of its access rules: try a file that vanishes on close.
  const std::filesystem::path probe =
      FsPath(folder) / ("brenvale-probe-" + std::to_string(::GetCurrentProcessId()) + ".tmp");
  // CREATE_NEW fails when a probe of that name already exists, and then the answer is false.
  const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
#else
  // Creating an entry needs both write and search permission on the folder.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

std::string ParentFolder(std::string_view folder) {
  while (!folder.empty() && IsPathSeparator(folder.back())) folder.remove_suffix(1);
  // Trailing separators are dropped first, so "a/b/" gives "a/"; "/" and a bare "b" both give "".
  return ExtractFilePath(folder);
}

}  // namespace brenvale
