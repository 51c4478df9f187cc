// brenvale-cli card new NAME --kind KIND: a starting card file of the user's own.
#include <memory>
#include <optional>

#include "boards/StartingFiles.h"
#include "cli/CliSupport.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// Values of card new's arguments. output stays unset without -o, and the file name then comes from
// the label.
struct NewOptions {
  std::string label;
  std::string kind;
  std::optional<std::string> output;
  bool force = false;
};

// The file name a label gives: lower case, words joined by '-'.
std::string FileNameOf(const std::string& label) {
  std::string name;
  // Only ASCII letters and digits are kept, and each run of other characters becomes one '-',
  // never a leading one. Trailing dashes are then dropped: "My Card #2" gives "my-card-2.toml". A
  // label with no letter or digit gives "card.toml".
  for (char c : ToLowerAscii(label)) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (word) {
      name += c;
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return (name.empty() ? "card" : name) + ".toml";
}

int RunNew(const NewOptions& options) {
  // An empty label, or one holding a quote, backslash, tab or line break, is a usage error before
  // anything is made.
  if (options.label.empty() || options.label.find_first_of("\"\\\n\r\t") != std::string::npos) {
    throw UsageError{"card new: a card's label is a line of text without quotes or backslashes"};
  }
  std::string problem;
  // The card's id comes from NextUserCardId. When StartingCardFile gives no text, the problem it
  // set becomes a --kind usage error.
  const std::optional<std::string> text =
      StartingCardFile(options.label, options.kind, NextUserCardId(), &problem);
  if (!text) throw UsageError{"--kind: " + problem};
  // WriteNewFile refuses a file that is already there unless --force was given.
  return WriteNewFile(*text, options.output ? *options.output : FileNameOf(options.label),
                      options.force);
}

}  // namespace

std::vector<Command> AddCardCommands(CLI::App& parent) {
  auto made = std::make_shared<NewOptions>();
  CLI::App* making =
      parent.add_subcommand("new", "Write a starting card file of your own for a header kind");
  auto defineNew = [=] {
    making->add_option("label", made->label, "The card's label, as header lists show it")
        ->type_name("LABEL")
        ->required();
    making->add_option("--kind", made->kind, "The kind of header it plugs into: gpio40, hsmc, ...")
        ->type_name("KIND")
        ->required();
    making
        ->add_option("-o,--output", made->output,
                     "File to write (default: the label in lower case, .toml)")
        ->type_name("FILE");
    making->add_flag("--force", made->force, "Replace an existing regular file");
  };
  return {{making, defineNew, [made] { return RunNew(*made); }}};
}

}  // namespace brenvale
