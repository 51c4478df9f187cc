/*
 * Produces the same HTML elements as HtmlDocument through printf-style AddLine format strings, one
 * call per element, with the strings passed as C strings. Optional attributes are handled by
 * choosing between two format strings rather than by appending. HtmlEscape here runs the
 * per-character pass on every call, with no shortcut for text that needs no escaping.
 */
#include "generate/Htmlgenerator.h"

namespace brenvale {

void THtmlGenerator::BeginDocument() { AddLine("<html>\r\n<body>\r\n"); }

void THtmlGenerator::EndDocument() { AddLine("</body>\r\n</html>\r\n"); }

// With an alignment, the level appears twice in the format arguments: once for the opening tag and
// once for the closing tag.
void THtmlGenerator::Heading(const std::string& text, int level, const std::string& alignment) {
  if (!alignment.empty()) {
    AddLine("<h%d align=\"%s\">%s</h%d>\r\n", level, alignment.c_str(), text.c_str(), level);
  } else {
    AddLine("<h%d>%s</h%d>\r\n", level, text.c_str(), level);
  }
}

void THtmlGenerator::LineBreaks(int count) {
  for (int i = 0; i < count; ++i) AddLine("<br />\r\n");
}

void THtmlGenerator::BeginList(bool ordered) { AddLine(ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void THtmlGenerator::EndList(bool ordered) { AddLine(ordered ? "</ol>\r\n" : "</ul>\r\n"); }

void THtmlGenerator::Link(const std::string& target, const std::string& text) {
  AddLine("<a href=\"#%s\">%s</a>\r\n", target.c_str(), text.c_str());
}

void THtmlGenerator::Anchor(const std::string& name, const std::string& text) {
  AddLine("<h2><a name=\"%s\"></a>%s</h2>", name.c_str(), text.c_str());
}

void THtmlGenerator::BeginTable(int border, const std::string& caption,
                                const std::string& alignment) {
  AddLine(border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n");
  // Only a nonempty caption adds a caption line; otherwise the alignment is dropped.
  if (caption.empty()) return;
  if (!alignment.empty()) {
    AddLine("<caption  align=\"%s\">%s</caption>\r\n", alignment.c_str(), caption.c_str());
  } else {
    AddLine("<caption>%s</caption>\r\n", caption.c_str());
  }
}

void THtmlGenerator::EndTable() { AddLine("</table>\r\n"); }

void THtmlGenerator::BeginRow() { AddLine("<tr>\r\n"); }

void THtmlGenerator::EndRow() { AddLine("</tr>\r\n"); }

void THtmlGenerator::Cell(const std::string& text, const std::string& alignment, bool header,
                          const std::string& colour) {
  // One tag name fills both the opening and the closing %s, so a header cell and a data cell each
  // get a matching pair of tags.
  const char* tag = header ? "th" : "td";
  if (!colour.empty()) {
    AddLine("   <%s align=\"%s\" bgcolor=\"%s\">%s</%s>\r\n", tag, alignment.c_str(),
            colour.c_str(), text.c_str(), tag);
  } else {
    AddLine("   <%s align=\"%s\">%s</%s>\r\n", tag, alignment.c_str(), text.c_str(), tag);
  }
}

std::string THtmlGenerator::ListItemText(const std::string& text) {
  return "<li>" + text + "</li>";
}

// Maps the five HTML-significant characters to entities, so a<b becomes a&lt;b; every other byte,
// including non-ASCII ones, is copied unchanged.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace brenvale
