#include "generate/TextDocument.h"

#include <algorithm>
#include <utility>

namespace brenvale {

void TextDocument::AddFragment(std::string_view text) {
  BeginFragment().append(text.substr(0, kLongestFragment));
  EndFragment();
}

std::vector<std::string> TextDocument::Fragments() const {
  std::vector<std::string> fragments;
  std::size_t start = 0;
  for (const std::size_t end : ends_) {
    fragments.push_back(text_.substr(start, end - start));
    start = end;
  }
  return fragments;
}

std::string TextDocument::TakeText() {
  std::string text = std::move(text_);
  text_.clear();
  ends_.clear();
  return text;
}

std::string& TextDocument::BeginFragment() { return text_; }

void TextDocument::EndFragment() {
  const std::size_t start = ends_.empty() ? 0 : ends_.back();
  text_.resize(std::min(text_.size(), start + kLongestFragment));
  ends_.push_back(text_.size());
}

}  // namespace brenvale
