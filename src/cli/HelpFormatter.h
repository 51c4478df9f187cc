// The help of brenvale-cli: every usage line names the program, and every line fits 80
// columns (descriptions are wrapped under their column).
#pragma once

#include <CLI/CLI.hpp>
#include <memory>

namespace brenvale {

inline constexpr std::size_t kHelpWidth = 80;

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter();
  std::string make_option_desc(const CLI::Option* option) const override;
  std::string make_description(const CLI::App* app) const override;
  std::string make_subcommand(const CLI::App* sub) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
};

// Breaks a text into lines of at most width characters at its spaces; its own line breaks
// stay.
std::string WrapText(const std::string& text, std::size_t width);

}  // namespace brenvale
