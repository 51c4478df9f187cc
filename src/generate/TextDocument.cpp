#include "generate/TextDocument.h"

namespace brenvale {

void TextDocument::AddFragment(std::string text) {
  if (text.size() > 1023) text.resize(1023);
  fragments_.push_back(std::move(text));
}

std::string TextDocument::Text() const {
  std::size_t size = 0;
  for (const std::string& fragment : fragments_) size += fragment.size();
  std::string text;
  text.reserve(size);
  for (const std::string& fragment : fragments_) text += fragment;
  return text;
}

}  // namespace brenvale
