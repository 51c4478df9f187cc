#include "settings/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace brenvale {
namespace {

SettingsFileResult Failure(std::string message, const std::string& path, const std::string& why) {
  SettingsFileResult result;
  result.status = SettingsFileResult::Status::Failed;
  result.message = std::move(message);
  result.detail = path + (why.empty() ? std::string() : ": " + why);
  return result;
}

}  // namespace

SettingsFileResult LoadSettingsFile(const std::string& path, BoardSettings& settings) {
  if (!FileExists(path)) return {SettingsFileResult::Status::Missing, {}, {}};
  std::string content;
  std::string error;
  if (!ReadWholeFile(path, &content, &error)) return Failure("Failed to open file.", path, error);
  if (content.size() != settings.BlockSize()) {
    return Failure("Invalid File Size.", path,
                   "the file holds " + std::to_string(content.size()) + " bytes; a settings file "
                   "of this board holds " + std::to_string(settings.BlockSize()));
  }
  settings.Decode(content);
  return {};
}

SettingsFileResult SaveSettingsFile(const std::string& path, const BoardSettings& settings) {
  const FileWriteResult result = ReplaceFileAtomically(path, settings.Encoded());
  if (result) return {};
  return Failure(result.failedAt == FileWriteResult::Stage::Write ? "Failed to write file."
                                                                  : "Failed to create file.",
                 path, result.error);
}

std::string DefaultSettingsPath(std::string_view folder) {
  return std::string(folder) + kDefaultSettingsFile;
}

}  // namespace brenvale
