// Path texts and folders, with the platform's separator. Paths are UTF-8 on every system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

bool IsPathSeparator(char c);

// The folder part of a path up to and including its last separator ("" when there is none).
std::string ExtractFilePath(std::string_view path);
// The text after the last separator.
std::string ExtractFileName(std::string_view path);
// Replaces the extension of the file-name part (from its last "." on) with ext, which
// includes its dot; a file name without a "." gets ext appended.
std::string ChangeFileExt(std::string_view path, std::string_view ext);
// The file-name part without its extension.
std::string FileBaseName(std::string_view path);
// Joins the parts with the separator; a part that already ends in one gets no second one.
std::string JoinPath(std::string_view folder, std::string_view name);
// Appends a separator when the text does not end in one.
std::string WithTrailingSeparator(std::string_view folder);

// The folder of the running program, with its trailing separator ("./" when the system does
// not tell).
std::string ExecutableFolder();

// The program's command-line arguments in UTF-8, as main received them (on Windows read again
// from the wide-character command line).
std::vector<std::string> ProgramArguments(int argc, char** argv);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and every missing parent; true when the folder exists afterwards. On
// failure *reason, when given, holds the system's reason.
bool ForceDirectories(const std::string& path, std::string* reason = nullptr);
// Removes the folder when it is an empty folder; true when it was removed.
bool RemoveEmptyFolder(const std::string& path);
// Whether the current user can create files in the folder, which must exist.
bool CanCreateFilesIn(const std::string& folder);
// The paths of the entries of a folder whose names end with the extension (".toml"), sorted by
// name; hidden entries (".name") are left out. Nothing when the folder cannot be listed, with the
// system's reason in *reason when given ("" when there is no such folder).
std::optional<std::vector<std::string>> FolderEntries(const std::string& folder,
                                                      std::string_view extension,
                                                      std::string* reason = nullptr);
// The folder that holds a folder, with its trailing separator ("" for a top folder or a bare
// name).
std::string ParentFolder(std::string_view folder);

}  // namespace brenvale
