// HtmlDocument: the HTML fragments of the pin report, each appended as one fragment.
// Texts are inserted as given; callers escape the texts that come from the model.
#pragma once

#include <string>
#include <string_view>

#include "generate/TextDocument.h"

namespace brenvale {

class HtmlDocument : public TextDocument {
 public:
  void BeginDocument();
  void EndDocument();
  void Heading(std::string_view text, int level, std::string_view alignment);
  void LineBreaks(int count);
  void BeginList(bool ordered);
  void EndList(bool ordered);
  void Link(std::string_view target, std::string_view text);
  void Anchor(std::string_view name, std::string_view text);
  void BeginTable(int border, std::string_view caption, std::string_view alignment);
  void EndTable();
  void BeginRow();
  void EndRow();
  void Cell(std::string_view text, std::string_view alignment, bool header,
            std::string_view colour);
  static std::string ListItemText(std::string_view text);
};

// Replaces the characters with a meaning in HTML by their entities.
std::string HtmlEscape(std::string_view text);

}  // namespace brenvale
