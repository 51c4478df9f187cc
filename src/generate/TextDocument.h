// TextDocument: a document held in memory as an ordered list of text fragments, joined into
// one text when it is written.
#pragma once

#include <string>
#include <vector>

namespace brenvale {

class TextDocument {
 public:
  // Appends a fragment; a fragment is cut at 1023 characters, the longest line the document
  // holds.
  void AddFragment(std::string text);
  // The fragments joined.
  std::string Text() const;
  const std::vector<std::string>& Fragments() const { return fragments_; }

 private:
  std::vector<std::string> fragments_;
};

}  // namespace brenvale
