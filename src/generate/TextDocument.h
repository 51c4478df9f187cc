// TextDocument: a document held in memory as an ordered run of text fragments in one buffer,
// whose text is the fragments joined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brenvale {

class TextDocument {
 public:
  // The longest fragment the document holds; a longer one is cut.
  static constexpr std::size_t kLongestFragment = 1023;

  // Makes room for a text of this many characters, so that appending does not move it.
  void Reserve(std::size_t characters) { text_.reserve(characters); }
  // Appends a fragment.
  void AddFragment(std::string_view text);
  // The fragments joined.
  const std::string& Text() const { return text_; }
  // The text, taken out of the document, which is left empty.
  std::string TakeText();

 protected:
  // Appends a fragment piece by piece: the pieces go to the returned text, then EndFragment
  // closes the fragment (and cuts it when it is too long).
  std::string& BeginFragment();
  void EndFragment();

 private:
  std::string text_;
  std::size_t fragmentStart_ = 0;  // where the fragment being appended begins in text_
};

}  // namespace brenvale
