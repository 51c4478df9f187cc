/*
 * Formats the help of the command tree on top of the CLI11 formatter. Option and subcommand
 * descriptions are wrapped by WrapText to the width left beside the name column, and the app's own
 * description to the full help width. A subcommand's usage line names its whole chain of parent
 * commands.
 */
#include "cli/HelpFormatter.h"

#include <sstream>

namespace brenvale {
namespace {

// Width of the name column. Text beside it gets kHelpWidth minus this, 50 characters.
constexpr std::size_t kColumn = 30;

}  // namespace

std::string WrapText(const std::string& text, std::size_t width) {
  std::string out;
  std::istringstream lines(text);
  std::string line;
  bool firstLine = true;
  // Each line of the text is wrapped on its own, so its breaks stay. getline drops the line feed,
  // which is put back before every line but the first, so a trailing line feed of the text is
  // lost.
  while (std::getline(lines, line)) {
    if (!firstLine) out += '\n';
    firstLine = false;
    std::size_t column = 0;
    std::istringstream words(line);
    std::string word;
    // Words split on any whitespace, so runs of spaces collapse and indentation is lost. With
    // width 10, "aaaa bbbb cc" keeps "aaaa bbbb" (4+1+4=9), then breaks before "cc" (9+1+2=12). A
    // word longer than width stands alone on its line.
    while (words >> word) {
      if (column > 0 && column + 1 + word.size() > width) {
        out += '\n';
        column = 0;
      } else if (column > 0) {
        out += ' ';
        ++column;
      }
      out += word;
      column += word.size();
    }
  }
  return out;
}

HelpFormatter::HelpFormatter() { column_width(kColumn); }

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return WrapText(CLI::Formatter::make_option_desc(option), kHelpWidth - kColumn);
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  const std::string description = app->get_description();
  return description.empty() ? std::string() : WrapText(description, kHelpWidth) + "\n\n";
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
  std::ostringstream out;
  CLI::detail::format_help(out, sub->get_display_name(),
                           WrapText(sub->get_description(), kHelpWidth - kColumn), kColumn);
  return out.str();
}

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
  // The usage names the whole command: "brenvale-cli settings show".
  std::string path = app->get_name();
  for (const CLI::App* parent = app->get_parent(); parent; parent = parent->get_parent()) {
    path = parent->get_name() + " " + path;
  }
  // Only the root keeps the name CLI11 passes in. A subcommand gets its full path, such as
  // "brenvale-cli settings show".
  return CLI::Formatter::make_usage(app, app->get_parent() ? path : name);
}

}  // namespace brenvale
