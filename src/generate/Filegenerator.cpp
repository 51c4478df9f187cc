/*
 * Collects a document as an ordered list of text fragments, each capped at 1023 characters, joins
 * them in order and replaces the target file in one step.
 */
#include "generate/Filegenerator.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Atomicfile.h"
#include "platform/Paths.h"

namespace brenvale {

void FileGenerator::AddLine(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // Output longer than 1023 characters is silently cut, since the buffer also holds the
  // terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Lines.emplace_back(buffer);
}

void FileGenerator::AddFragment(std::string text) {
  if (text.size() > 1023) text.resize(1023);
  Lines.push_back(std::move(text));
}

std::string FileGenerator::Text() const {
  std::size_t size = 0;
  for (const std::string& line : Lines) size += line.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : Lines) text += line;
  return text;
}

bool FileGenerator::WriteToFile(const std::string& path) const {
  const std::string folder = ExtractFilePath(path);
  // A folder that cannot be created fails the call before any file is written.
  if (!folder.empty() && !DirectoryExists(folder) && !ForceDirectories(folder)) return false;
  return static_cast<bool>(ReplaceFileAtomically(path, Text()));
}

}  // namespace brenvale
