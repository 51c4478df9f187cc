#include "generate/HtmlDocument.h"

namespace brenvale {

// Each operation appends exactly one fragment.

void HtmlDocument::BeginDocument() { AddFragment("<html>\r\n<body>\r\n"); }

void HtmlDocument::EndDocument() { AddFragment("</body>\r\n</html>\r\n"); }

void HtmlDocument::Heading(const std::string& text, int level, const std::string& alignment) {
  const std::string n = std::to_string(level);
  if (!alignment.empty()) {
    AddFragment("<h" + n + " align=\"" + alignment + "\">" + text + "</h" + n + ">\r\n");
  } else {
    AddFragment("<h" + n + ">" + text + "</h" + n + ">\r\n");
  }
}

void HtmlDocument::LineBreaks(int count) {
  for (int i = 0; i < count; ++i) AddFragment("<br />\r\n");
}

void HtmlDocument::BeginList(bool ordered) { AddFragment(ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void HtmlDocument::EndList(bool ordered) { AddFragment(ordered ? "</ol>\r\n" : "</ul>\r\n"); }

void HtmlDocument::Link(const std::string& target, const std::string& text) {
  AddFragment("<a href=\"#" + target + "\">" + text + "</a>\r\n");
}

void HtmlDocument::Anchor(const std::string& name, const std::string& text) {
  AddFragment("<h2><a name=\"" + name + "\"></a>" + text + "</h2>");
}

void HtmlDocument::BeginTable(int border, const std::string& caption,
                                const std::string& alignment) {
  AddFragment(border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n");
  if (caption.empty()) return;
  if (!alignment.empty()) {
    AddFragment("<caption  align=\"" + alignment + "\">" + caption + "</caption>\r\n");
  } else {
    AddFragment("<caption>" + caption + "</caption>\r\n");
  }
}

void HtmlDocument::EndTable() { AddFragment("</table>\r\n"); }

void HtmlDocument::BeginRow() { AddFragment("<tr>\r\n"); }

void HtmlDocument::EndRow() { AddFragment("</tr>\r\n"); }

void HtmlDocument::Cell(const std::string& text, const std::string& alignment, bool header,
                          const std::string& colour) {
  const char* tag = header ? "th" : "td";
  std::string cell;
  cell.reserve(40 + alignment.size() + colour.size() + text.size());
  cell.append("   <").append(tag).append(" align=\"").append(alignment).append("\"");
  if (!colour.empty()) cell.append(" bgcolor=\"").append(colour).append("\"");
  cell.append(">").append(text).append("</").append(tag).append(">\r\n");
  AddFragment(std::move(cell));
}

std::string HtmlDocument::ListItemText(const std::string& text) {
  return "<li>" + text + "</li>";
}

std::string HtmlEscape(const std::string& text) {
  if (text.find_first_of("&<>\"'") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

}  // namespace brenvale
