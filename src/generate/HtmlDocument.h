// HtmlDocument: the HTML fragments of the pin report, each appended as one fragment.
// Texts are inserted as given; callers escape the texts that come from the model.
#pragma once

#include <string>

#include "generate/TextDocument.h"

namespace brenvale {

class HtmlDocument : public TextDocument {
 public:
  void BeginDocument();
  void EndDocument();
  void Heading(const std::string& text, int level, const std::string& alignment);
  void LineBreaks(int count);
  void BeginList(bool ordered);
  void EndList(bool ordered);
  void Link(const std::string& target, const std::string& text);
  void Anchor(const std::string& name, const std::string& text);
  void BeginTable(int border, const std::string& caption, const std::string& alignment);
  void EndTable();
  void BeginRow();
  void EndRow();
  void Cell(const std::string& text, const std::string& alignment, bool header,
            const std::string& colour);
  static std::string ListItemText(const std::string& text);
};

// Replaces the characters with a meaning in HTML by their entities.
std::string HtmlEscape(const std::string& text);

}  // namespace brenvale
