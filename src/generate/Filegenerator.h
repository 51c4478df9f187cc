// FileGenerator: a document held in memory as an ordered list of text fragments and written
// to disk in one go.
#pragma once

#include <string>
#include <vector>

namespace brenvale {

class FileGenerator {
 public:
  // Appends one fragment formatted printf-style; output longer than 1023 characters is cut.
  void AddLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends a fragment as it is, cut at 1023 characters as AddLine cuts its output.
  void AddFragment(std::string text);
  // The fragments joined, exactly as WriteToFile writes them.
  std::string Text() const;
  // Creates the folder chain when missing and replaces the file with the fragments, in one
  // step. False when the folder or the file cannot be written.
  bool WriteToFile(const std::string& path) const;

  const std::vector<std::string>& Fragments() const { return Lines; }

 private:
  std::vector<std::string> Lines;
};

}  // namespace brenvale
