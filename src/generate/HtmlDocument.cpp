/*
 * Emits the HTML elements of the pin report on top of TextDocument's fragment buffer, and supplies
 * the escaping that callers apply to model texts. Each element is written between BeginFragment
 * and EndFragment, or through AddFragment, so no single element can grow past the fragment limit
 * that EndFragment enforces. Texts and attribute values pass through unchanged here; escaping them
 * is the caller's job.
 */
#include "generate/HtmlDocument.h"

#include <algorithm>

namespace brenvale {

// Each operation appends exactly one fragment.

void HtmlDocument::BeginDocument() { AddFragment("<html>\r\n<body>\r\n"); }

void HtmlDocument::EndDocument() { AddFragment("</body>\r\n</html>\r\n"); }

// The level is formatted once and used for both the opening and the closing tag, so level 2 yields
// "<h2 ...>text</h2>".
void HtmlDocument::Heading(std::string_view text, int level, std::string_view alignment) {
  const std::string n = std::to_string(level);
  std::string& out = BeginFragment();
  out.append("<h").append(n);
  if (!alignment.empty()) out.append(" align=\"").append(alignment).append("\"");
  out.append(">").append(text).append("</h").append(n).append(">\r\n");
  EndFragment();
}

void HtmlDocument::LineBreaks(int count) {
  for (int i = 0; i < count; ++i) AddFragment("<br />\r\n");
}

void HtmlDocument::BeginList(bool ordered) { AddFragment(ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void HtmlDocument::EndList(bool ordered) { AddFragment(ordered ? "</ol>\r\n" : "</ul>\r\n"); }

void HtmlDocument::Link(std::string_view target, std::string_view text) {
  BeginFragment()
      .append("<a href=\"#")
      .append(target)
      .append("\">")
      .append(text)
      .append("</a>\r\n");
  EndFragment();
}

// Written as an h2 heading holding an empty named anchor, with no line break after it. Link points
// at this name with a leading "#", so both must be given the same escaped text.
void HtmlDocument::Anchor(std::string_view name, std::string_view text) {
  BeginFragment()
      .append("<h2><a name=\"")
      .append(name)
      .append("\"></a>")
      .append(text)
      .append("</h2>");
  EndFragment();
}

void HtmlDocument::BeginTable(int border, std::string_view caption, std::string_view alignment) {
  // Any nonzero border gives the same fixed width of 3; zero leaves the attribute out.
  AddFragment(border != 0 ? "<table border=\"3\">\r\n" : "<table>\r\n");
  // Without a caption only the table tag is written, and the alignment is ignored.
  if (caption.empty()) return;
  std::string& out = BeginFragment();
  out.append("<caption");
  if (!alignment.empty()) out.append("  align=\"").append(alignment).append("\"");
  out.append(">").append(caption).append("</caption>\r\n");
  EndFragment();
}

void HtmlDocument::EndTable() { AddFragment("</table>\r\n"); }

void HtmlDocument::BeginRow() { AddFragment("<tr>\r\n"); }

void HtmlDocument::EndRow() { AddFragment("</tr>\r\n"); }

void HtmlDocument::Cell(std::string_view text, std::string_view alignment, bool header,
                        std::string_view colour) {
  std::string& out = BeginFragment();
  // The align attribute is always written, so an empty alignment gives align="".
  out.append(header ? "   <th align=\"" : "   <td align=\"").append(alignment).append("\"");
  if (!colour.empty()) out.append(" bgcolor=\"").append(colour).append("\"");
  out.append(">").append(text).append(header ? "</th>\r\n" : "</td>\r\n");
  EndFragment();
}

// Returns the item as a string instead of appending it, so callers can nest it inside another
// element such as a link.
std::string HtmlDocument::ListItemText(std::string_view text) {
  return std::string("<li>").append(text).append("</li>");
}

namespace {
bool NeedsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '"' || c == '\''; }
}  // namespace

std::string HtmlEscape(std::string_view text) {
  // Text with none of the five special characters is copied as it is, without the per-character
  // pass.
  if (std::none_of(text.begin(), text.end(), NeedsEscape)) return std::string(text);
  std::string out;
  // Reserving the input size covers text with few specials; each escaped character adds three to
  // five bytes beyond that.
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
