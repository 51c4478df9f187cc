/*
 * Builds the roff source of the brenvale-cli manual page from the CLI11 command tree and fixed
 * texts. ManualPage writes the title and synopsis, then the top-level options, then each visible
 * command through AddCommand, which recurses into its subcommands. After these come examples for
 * the offer's default board and the fixed sections. Plain text goes through RoffText, which
 * escapes backslashes, hyphens and leading dots. Roff does the same for the constant sections but
 * leaves each macro name intact. An option or command in the empty group is hidden from help, and
 * the page leaves it out as well.
 */
#include "cli/Manual.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "boards/BoardRegistry.h"
#include "config/Version.h"

namespace brenvale {
namespace {

// A section of the page: lines of text, and lines that begin with a man macro (".TP"), whose
// arguments are text too. The text holds no roff escapes; RoffText makes it roff.
struct Section {
  const char* title;
  // Lines separated by line feeds. The pointer must outlive the Section, since the FILES entry
  // points into a local std::string.
  const char* lines;
};

// An example: what it does, then its command lines (run in this order in an empty folder).
struct Example {
  std::string what;
  // Shown verbatim in an example block. A line ending in a backslash is continued on the next, as
  // a shell reads it.
  std::vector<const char*> lines;
};

// Only the first example depends on the board, through its name and folder. The others are fixed
// command lines.
std::vector<Example> Examples(const BoardInfo& board) {
  const std::string name = board.name;
  return {
      {"Write the board's default project to ./CodeGenerated/" + std::string(board.folder) + "/" +
           name + "/ (" + name + ".qpf and the files beside it):",
       {"brenvale-cli generate"}},
      {"A named project with the GPIO Default card under the prefix P0_, in a folder of its own:",
       {"brenvale-cli generate --project blink --gpio-card \"GPIO Default\" \\",
        "    --gpio-prefix P0_ -o ~/fpga/blink/"}},
      {"Keep the choices in a settings file, then start from it with other peripherals:",
       {"brenvale-cli settings init -o my.cfg",
        "brenvale-cli generate --settings my.cfg --disable sdram --enable \"HDMI Out\" \\",
        "    -o out/"}},
      {"Write the choices as text for version control, and make the settings file again from "
       "it:",
       {"brenvale-cli settings export my.cfg -o my-settings.toml",
        "brenvale-cli settings import my-settings.toml -o again.cfg"}},
      {"What the GPIO header offers, and where a card's signals land:",
       {"brenvale-cli cards", "brenvale-cli card-map \"Camera Card\" --json"}},
      {"The same project twice, byte for byte:",
       {"SOURCE_DATE_EPOCH=1797066307 brenvale-cli -q generate -o a/",
        "SOURCE_DATE_EPOCH=1797066307 brenvale-cli -q generate -o b/"}},
  };
}

// Written as plain text with man macros. Roff escapes it when the page is made, so the hyphens and
// dots here need no roff escapes.
constexpr const char* kExitStatus = R"roff(.TP
.B 0
Success: the project was written, or the list, settings or help was printed.
.TP
.B 1
Failure: a settings file that does not exist, cannot be read or holds no sound block of the
board; a settings text that cannot be read or applied; a file that exists already where a
command writes one without --force; a project the board's model check refuses; a file or folder that cannot be written.
Every file of an earlier project is then left as it was.
.TP
.B 2
Usage error: an unknown command or option, a value an option does not take (a board, card,
peripheral group, header kind or I/O standard), a project name or prefix that cannot name a
Verilog and VHDL port, an output that is neither a project file nor a folder, or a bad
SOURCE_DATE_EPOCH. The error names the closest correct names, and nothing is written.
)roff";

constexpr const char* kEnvironment = R"roff(.TP
.B SOURCE_DATE_EPOCH
Seconds since 1970-01-01 00:00 UTC, digits only, up to the end of the year 9999. When set, it
is the time stamped into the .qpf and .qsf files, so the same choices give byte-identical
projects; any other value is a usage error.
.TP
.B XDG_CONFIG_HOME
The user's configuration folder (default ~/.config). An installed desktop program keeps its
last choices and its last board in $XDG_CONFIG_HOME/Corvanta/Brenvale/, and reads where the
user's documents folder is from $XDG_CONFIG_HOME/user-dirs.dirs.
.TP
.B HOME
The user's home folder, the base of the folders above.
)roff";

// "280 bytes for A and B, 416 for C": each record size with its boards.
std::string RecordSizesLine() {
  // First size gets " bytes", later ones only the number. Sizes {280, [A, B]} and {416, [C]} give
  // "280 bytes for A and B, 416 for C". Three boards read " for A, B and C".
  std::string text;
  for (const RecordSize& size : SettingsRecordSizes()) {
    text +=
        (text.empty() ? std::to_string(size.bytes) + " bytes" : ", " + std::to_string(size.bytes));
    for (std::size_t i = 0; i < size.boards.size(); ++i) {
      text += i == 0 ? " for " : i + 1 == size.boards.size() ? " and " : ", ";
      text += size.boards[i];
    }
  }
  return text;
}

// Built at run time because the record sizes come from SettingsRecordSizes. ManualPage puts it
// before kFiles in the FILES section.
std::string SettingsFilesEntry() {
  return ".TP\n.I *.cfg\nSettings files: one board's choices, " + RecordSizesLine() +
         ". settings init writes one, settings show decodes one, settings export writes one as "
         "text and settings import writes one from its text, and generate --settings starts from "
         "one.\n";
}

constexpr const char* kFiles = R"roff(.TP
.IR default.cfg ", " brenvale.INI
The desktop program's last choices and the board it shows at the next start. A program in a
folder its user can write to (a build tree, a portable copy) keeps them next to itself; an
installed program keeps them in $XDG_CONFIG_HOME/Corvanta/Brenvale/
(~/.config/Corvanta/Brenvale/). brenvale-cli settings where prints the paths that apply.
.TP
.I CodeGenerated/<BOARD>/<project>/
Where a project goes without -o: under the current folder. The desktop program proposes it
next to itself, or, when installed, under the user's documents folder (XDG_DOCUMENTS_DIR of
$XDG_CONFIG_HOME/user-dirs.dirs, else ~/Documents, else the home folder).
.TP
.IR <project>.qpf ", " .qsf ", " .v " or " .vhd ", " .sdc ", " .htm
A generated project: the Quartus project, its settings with every pin's location and I/O
standard, the top level, the timing constraints (a clock for each of the board's oscillators)
and the pin report.
.TP
.I /usr/share/bash-completion/completions/brenvale-cli
The bash completion of the commands, their options and the values these take.
)roff";

// The section's lines as roff.
std::string Roff(const char* lines) {
  std::istringstream in(lines);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // A line starting with '.' is a macro. Its name and the following space are kept, and only the
    // arguments are escaped, so ".B SOURCE_DATE_EPOCH" keeps ".B ". A macro without arguments,
    // like ".TP", passes unchanged.
    if (line.rfind('.', 0) == 0) {
      const std::size_t space = line.find(' ');
      out += space == std::string::npos
                 ? line
                 : line.substr(0, space + 1) + RoffText(line.substr(space + 1));
    } else {
      out += RoffText(line);
    }
    out += "\n";
  }
  return out;
}

std::string ExamplesSection(const BoardInfo& board) {
  std::string out;
  for (const Example& example : Examples(board)) {
    // Each example is a paragraph of description, then an indented (.RS/.RE) example block
    // (.EX/.EE).
    out += ".PP\n" + RoffText(example.what) + "\n.PP\n.RS\n.EX\n";
    for (const char* line : example.lines) out += RoffText(line) + "\n";
    out += ".EE\n.RE\n";
  }
  return out;
}

std::string Upper(std::string text) {
  // Converted through unsigned char, because std::toupper on a negative char value is undefined.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "brenvale-cli settings show"
std::string CommandPath(const CLI::App& command) {
  std::string path;
  // Walks from the command up to the root, putting each name in front. The root is always written
  // as brenvale-cli, whatever name the app holds.
  for (const CLI::App* node = &command; node; node = node->get_parent()) {
    path = (node->get_parent() ? node->get_name() : std::string("brenvale-cli")) +
           (path.empty() ? "" : " " + path);
  }
  return path;
}

// The empty group is how an option is hidden from the help, so the page skips it too.
bool Shown(const CLI::Option& option) { return !option.get_group().empty(); }

// The option's names in bold, with its value's name in italics.
std::string OptionHead(const CLI::Option& option) {
  std::string head;
  for (const std::string& name : option.get_snames()) {
    // Short names come first, then long names, each bold and escaped. "-o,--output" with type PATH
    // becomes "\fB\-o\fR, \fB\-\-output\fR \fIPATH\fR".
    head += (head.empty() ? "" : ", ") + std::string("\\fB") + RoffText("-" + name) + "\\fR";
  }
  for (const std::string& name : option.get_lnames()) {
    head += (head.empty() ? "" : ", ") + std::string("\\fB") + RoffText("--" + name) + "\\fR";
  }
  // A flag expects no value, so it gets no type name. An option taking several items gets " ...".
  if (option.get_expected_max() != 0) {
    head += " \\fI" + RoffText(option.get_type_name()) + "\\fR";
    if (option.get_items_expected_max() > 1) head += " ...";
  }
  return head;
}

void Describe(const CLI::Option& option, std::ostringstream& out) {
  out << ".TP\n" << OptionHead(option) << "\n" << RoffText(option.get_description());
  // The CLI11 default text is appended only when the option has one.
  if (!option.get_default_str().empty()) {
    out << " (default: " << RoffText(option.get_default_str()) << ")";
  }
  out << "\n";
}

// A command: how it is called, what it does, its arguments and options; then its own commands.
void AddCommand(const CLI::App& command, std::ostringstream& out) {
  std::string usage = "\\fB" + RoffText(CommandPath(command)) + "\\fR";
  bool hasOptions = false;
  std::vector<const CLI::Option*> arguments;
  // help is left out altogether, and help-all alone does not earn [OPTIONS]. Both are described
  // once in the COMMANDS introduction. Positionals become the arguments of the usage line.
  for (const CLI::Option* option : command.get_options()) {
    if (!Shown(*option) || option->get_lnames() == std::vector<std::string>{"help"}) continue;
    if (option->nonpositional()) {
      hasOptions = hasOptions || option->get_lnames() != std::vector<std::string>{"help-all"};
    } else {
      arguments.push_back(option);
    }
  }
  if (hasOptions) usage += " [\\fIOPTIONS\\fR]";
  const bool hasCommands = !command.get_subcommands({}).empty();
  if (hasCommands) usage += " \\fICOMMAND\\fR";
  for (const CLI::Option* argument : arguments) {
    // An optional positional is bracketed, its name upper-cased, with " ..." when it takes several
    // items. An optional "file" gives " [\fIFILE\fR]".
    usage += " " + std::string(argument->get_required() ? "" : "[") + "\\fI" +
             RoffText(Upper(argument->get_name())) + "\\fR" +
             (argument->get_items_expected_max() > 1 ? " ..." : "") +
             (argument->get_required() ? "" : "]");
  }
  // The heading is quoted because the usage holds spaces. A period is appended to the description.
  out << ".SS \"" << usage << "\"\n" << RoffText(command.get_description()) << ".\n";
  for (const CLI::Option* argument : arguments) {
    out << ".TP\n\\fI" << RoffText(Upper(argument->get_name())) << "\\fR\n"
        << RoffText(argument->get_description()) << "\n";
  }
  for (const CLI::Option* option : command.get_options()) {
    const std::vector<std::string> names = option->get_lnames();
    // help and help-all are skipped here, since the COMMANDS introduction covers them for every
    // command.
    const bool shared =
        names == std::vector<std::string>{"help"} || names == std::vector<std::string>{"help-all"};
    if (Shown(*option) && option->nonpositional() && !shared) Describe(*option, out);
  }
  for (const CLI::App* sub : command.get_subcommands({})) {
    // A hidden command is skipped together with all its subcommands.
    if (!sub->get_group().empty()) AddCommand(*sub, out);
  }
}

}  // namespace

// Backslashes become \e and hyphens \-, so roff prints them literally. A '.' or '\'' at the start
// of the text or after a line feed gets \& in front, so roff does not read the line as a control
// line. ".cfg" becomes "\&.cfg".
std::string RoffText(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

std::string ManualPage(const CLI::App& app, const BoardOffer& offer) {
  std::ostringstream out;
  // The fixed roff here is escaped by hand. kReleaseDate and kVersion are inserted without
  // RoffText.
  out << ".\\\" The manual page of brenvale-cli, made by `brenvale-cli manual` from its command "
         "tree.\n"
      << ".TH BRENVALE\\-CLI 1 \"" << kReleaseDate << "\" \"Brenvale " << kVersion
      << "\" \"User Commands\"\n.nh\n.ad l\n"
      << ".SH NAME\nbrenvale\\-cli \\- start a Quartus project for an FPGA development board\n"
      << ".SH SYNOPSIS\n.B brenvale\\-cli\n[\\fB\\-q\\fR] \\fICOMMAND\\fR [\\fIOPTIONS\\fR] "
         "[\\fIARGUMENTS\\fR]\n.br\n.B brenvale\\-cli\n"
         "\\fB\\-\\-help\\fR | \\fB\\-\\-help\\-all\\fR | \\fB\\-\\-version\\fR\n"
      << ".SH DESCRIPTION\n"
      << RoffText(app.get_description()) << "\n.PP\n"
      << "It is the command-line twin of the desktop program\n.BR brenvale (1):\n"
         "both fill the same request and call the same functions, so the same choices give the "
         "same project. Boards, header kinds and I/O standards are taken by name or number, "
         "cards by id or label, peripheral groups by the names the form, the files or the "
         "settings give them, all in any case. Notes (the board's notices after a generation) "
         "go to the error stream with the warnings and errors.\n"
      << ".SH OPTIONS\nThese come before or after the command.\n";
  // At the top level every visible option is described, the help options included.
  for (const CLI::Option* option : app.get_options()) {
    if (Shown(*option)) Describe(*option, out);
  }
  out << ".SH COMMANDS\nEvery command takes \\fB\\-h\\fR, \\fB\\-\\-help\\fR (its help) and "
         "\\fB\\-\\-help\\-all\\fR (the help of every command).\n";
  for (const CLI::App* command : app.get_subcommands({})) {
    if (!command->get_group().empty()) AddCommand(*command, out);
  }
  // The examples follow the offer's default board, its name and its folder.
  out << ".SH EXAMPLES\n" << ExamplesSection(*FindBoardInfo(offer.DefaultBoard()));
  const std::string files = SettingsFilesEntry() + kFiles;
  // The FILES pointer comes from files.c_str(). files lives until the function returns, so the
  // pointer stays valid through the loop below.
  const Section sections[] = {
      {"EXIT STATUS", kExitStatus}, {"ENVIRONMENT", kEnvironment}, {"FILES", files.c_str()}};
  for (const Section& section : sections) {
    out << ".SH \"" << section.title << "\"\n" << Roff(section.lines);
  }
  out << ".SH \"SEE ALSO\"\n.BR brenvale (1)\n";
  return out.str();
}

}  // namespace brenvale
