// Settings files (.cfg): a board's settings block moved to and from a file, and default.cfg,
// which carries the last choices from one run to the next.
#pragma once

#include <string>
#include <string_view>

#include "settings/BoardSettings.h"

namespace brenvale {

inline constexpr const char* kDefaultSettingsFile = "default.cfg";
// The settings dialogs' filter and default extension.
inline constexpr const char* kSettingsFilter = "Board Configuration Files (*.cfg)|*.CFG";
inline constexpr const char* kSettingsExtension = "cfg";

struct SettingsFileResult {
  enum class Status { Done, Missing, WrongSize, Failed };
  Status status = Status::Done;
  std::string message;  // the message of a failure ("Invalid File Size.")
  std::string detail;   // the file and the system's reason
  bool ok() const { return status == Status::Done; }
};

// Replaces the block with the file's content. A missing file is no failure to report
// (Status::Missing, no message); on every failure the block stays as it was.
SettingsFileResult LoadSettingsFile(const std::string& path, BoardSettings& settings);
// Writes the block to the file, replacing it in one step.
SettingsFileResult SaveSettingsFile(const std::string& path, const BoardSettings& settings);

// The path of default.cfg in a folder given with its trailing separator.
std::string DefaultSettingsPath(std::string_view folder);

}  // namespace brenvale
