/*
 * Accumulates document text in fragments, each cut to kLongestFragment bytes when it ends.
 */
#include "generate/TextDocument.h"

#include <algorithm>
#include <utility>

namespace brenvale {

void TextDocument::AddFragment(std::string_view text) {
  BeginFragment().append(text.substr(0, kLongestFragment));
  EndFragment();
}

std::string TextDocument::TakeText() {
  std::string text = std::move(text_);
  text_.clear();
  fragmentStart_ = 0;
  return text;
}

std::string& TextDocument::BeginFragment() {
  fragmentStart_ = text_.size();
  return text_;
}

void TextDocument::EndFragment() {
  // Truncates only what was appended since BeginFragment; earlier text stays whole.
  text_.resize(std::min(text_.size(), fragmentStart_ + kLongestFragment));
}

}  // namespace brenvale
