/*
 * Moves a board's settings block between a .cfg file and memory. Loading decodes only a file whose
 * size equals the block's; saving replaces the file atomically with the encoded block. Each
 * failure carries a short message, plus a detail made from the displayable path and the reason.
 */
#include "settings/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/ShownText.h"

namespace brenvale {
namespace {

SettingsFileResult Failure(std::string message, const std::string& path, const std::string& why,
                           SettingsFileResult::Status status = SettingsFileResult::Status::Failed) {
  SettingsFileResult result;
  result.status = status;
  result.message = std::move(message);
  // With no reason, the detail is the shown path alone; otherwise it reads "path: reason".
  result.detail = ShownText(path) + (why.empty() ? std::string() : ": " + why);
  return result;
}

}  // namespace

SettingsFileResult LoadSettingsFile(const std::string& path, BoardSettings& settings) {
  const FileReadResult read = ReadSmallFile(path, settings.BlockSize());
  if (read.status == FileReadResult::Status::Missing) {
    // Missing has an empty message and detail, and leaves the block untouched.
    return {SettingsFileResult::Status::Missing, {}, {}};
  }
  if (const std::string problem = ReadProblem(read, "a settings file"); !problem.empty()) {
    return Failure("Failed to open file.", path, problem);
  }
  // A 511-byte file for a 512-byte block stops here with WrongSize, before Decode.
  if (read.size != settings.BlockSize()) {
    return Failure("Invalid File Size.", path,
                   "the file holds " + std::to_string(read.size) +
                       " bytes; a settings file "
                       "of this board holds " +
                       std::to_string(settings.BlockSize()),
                   SettingsFileResult::Status::WrongSize);
  }
  settings.Decode(read.bytes);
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
  // Plain concatenation, so "cfg/" gives "cfg/default.cfg".
  return std::string(folder) + kDefaultSettingsFile;
}

}  // namespace brenvale
