#include "cli/Completion.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "boards/BoardRegistry.h"
#include "boards/FlagNames.h"
#include "cli/CliNames.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// Values by the option that takes them ("--board"), or by the command whose first argument
// takes them ("card-map").
using Values = std::map<std::string, std::vector<std::string>>;

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The cards each header of the board offers as the block stands, under the header's option.
void AddCards(const Board& board, Values& values) {
  for (const HeaderChoice& header : board.Headers()) {
    if (header.option.empty()) continue;
    for (CardId card : header.offered) {
      AddOnce(values["--" + header.option + "-card"], CardLabel(card));
    }
  }
}

// What the options take with the offered boards: their names, their groups, the cards of their
// headers under every entry of their choices, and the entries' keys.
void AddBoardValues(const BoardOffer& offer, Values& values) {
  for (BoardId id : offer.Boards()) {
    std::unique_ptr<Board> board = MakeBoard(id);
    AddOnce(values["--board"], ToLowerAscii(board->Info().name));
    for (const FlagNames& flag : FlagNamesOf(*board)) {
      AddOnce(values["--enable"], flag.field);
      AddOnce(values["--disable"], flag.field);
    }
    AddCards(*board, values);
    for (const ChoiceList& choice : board->Choices()) {
      for (std::size_t entry = 0; entry < choice.entries.size(); ++entry) {
        std::unique_ptr<Board> chosen = board->Clone();
        chosen->SetChoice(choice.field, static_cast<int32_t>(entry));
        AddCards(*chosen, values);
        if (!choice.option.empty()) {
          AddOnce(values["--" + choice.option], choice.entries[entry].key);
        }
      }
    }
  }
}

Values CompletionValues(const BoardOffer& offer) {
  Values values;
  AddBoardValues(offer, values);
  for (int32_t index = 0; index < kIoStandardCount; ++index) {
    values["--io-standard"].emplace_back(IoStandardName(static_cast<IoStandard>(index)));
  }
  values["--kind"] = KindKeys();
  for (VoltageClass voltage : VoltageClasses()) {
    values["--voltage-class"].push_back(VoltageKey(voltage));
  }
  for (CardId card : CardIds()) {
    if (!CardLabel(card).empty()) AddOnce(values["card-map"], CardLabel(card));
  }
  return values;
}

// A word as bash reads it in single quotes.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Join(const std::vector<std::string>& words, const char* separator = " ") {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
  return text;
}

bool TakesFiles(const CLI::Option& option) {
  const std::string type = option.get_type_name();
  return type == "FILE" || type == "PATH";
}

// What the tree's options and arguments are, by name: those that take files, those that take
// one of the values, those that take a value of the user's own, those that take several.
struct OptionKinds {
  std::set<std::string> files;
  std::set<std::string> listed;
  std::set<std::string> free;
  std::set<std::string> several;
  std::set<std::string> filePositionals;  // commands whose arguments are files
};

void Classify(const CLI::App& app, const std::string& path, const Values& values,
              OptionKinds& kinds) {
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_group().empty() || option->get_expected_max() == 0) continue;
    if (!option->nonpositional()) {
      if (TakesFiles(*option)) kinds.filePositionals.insert(path);
      continue;
    }
    std::vector<std::string> names;
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    for (const std::string& name : names) {
      if (TakesFiles(*option)) {
        kinds.files.insert(name);
      } else if (values.count(name)) {
        kinds.listed.insert(name);
      } else {
        kinds.free.insert(name);
      }
      if (option->get_items_expected_max() > 1) kinds.several.insert(name);
    }
  }
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_group().empty()) continue;
    Classify(*sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), values, kinds);
  }
}

std::string Alternatives(const std::set<std::string>& names) {
  return Join(std::vector<std::string>(names.begin(), names.end()), " | ");
}

// One case of the words per command: the path of words that leads to it, and what may follow.
void AddCases(const CLI::App& app, const std::string& path, std::ostringstream& out) {
  std::vector<std::string> words;
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (!sub->get_group().empty()) words.push_back(sub->get_name());
  }
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_group().empty()) continue;
    for (const std::string& name : option->get_lnames()) words.push_back("--" + name);
    for (const std::string& name : option->get_snames()) words.push_back("-" + name);
  }
  out << "    \"" << path << "\") words=\"" << Join(words) << "\" ;;\n";
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_group().empty()) continue;
    AddCases(*sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), out);
  }
}

// Completes the word from values given one a line, in any case. A value with spaces stays
// one word: escaped, or inside the quote the word began with.
constexpr const char* kMatch = R"sh(_brenvale_cli_match() {
  local IFS=$'\n' value quote="" typed="$cur"
  case "$typed" in \"* | \'*) quote="${typed:0:1}" typed="${typed:1}" ;; esac
  typed="${typed//\\/}"
  for value in $1; do
    [[ "${value,,}" == "${typed,,}"* ]] || continue
    if [ -n "$quote" ]; then
      COMPREPLY+=("$quote$value$quote")
    else
      COMPREPLY+=("$(printf '%q' "$value")")
    fi
  done
}
_brenvale_cli_files() {
  local IFS=$'\n' typed="$cur"
  case "$typed" in \"* | \'*) typed="${typed:1}" ;; esac
  compopt -o filenames 2>/dev/null
  COMPREPLY=($(compgen -f -- "${typed//\\/}"))
}
)sh";

}  // namespace

std::string BashCompletion(const CLI::App& app, const BoardOffer& offer) {
  const Values values = CompletionValues(offer);
  OptionKinds kinds;
  Classify(app, "", values, kinds);

  std::ostringstream out;
  out << "# bash completion for brenvale-cli (made by `brenvale-cli completion bash`)\n"
      << kMatch << "_brenvale_cli_values() {\n  case \"$1\" in\n";
  for (const auto& [name, list] : values) {
    std::vector<std::string> quoted;
    for (const std::string& value : list) quoted.push_back(Quoted(value));
    out << "    " << Quoted(name) << ") printf '%s\\n' " << Join(quoted) << " ;;\n";
  }
  out << "  esac\n}\n";
  out << R"sh(_brenvale_cli() {
  local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD-1]}"
  local path="" option="" topic="" word i words
  COMPREPLY=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    word="${COMP_WORDS[i]}"
    case "$word" in -*) option="$word"; continue ;; esac
    if [ "$path" = help ]; then
      topic="${topic:+$topic }$word"
      continue
    fi
    case " $(_brenvale_cli_words "$path") " in
      *" $word "*) path="${path:+$path }$word" option="" ;;
    esac
  done
  case "$prev" in
)sh";
  if (!kinds.listed.empty()) {
    out << "    " << Alternatives(kinds.listed)
        << R"sh() _brenvale_cli_match "$(_brenvale_cli_values "$prev")"; return ;;)sh"
        << "\n";
  }
  if (!kinds.files.empty()) {
    out << "    " << Alternatives(kinds.files) << ") _brenvale_cli_files; return ;;\n";
  }
  if (!kinds.free.empty()) out << "    " << Alternatives(kinds.free) << ") return ;;\n";
  out << "  esac\n";
  out << "  case \"$cur\" in\n    -*) ;;\n    *)\n";
  if (!kinds.several.empty()) {
    // An option that takes several values takes every word up to the next option.
    out << "      case \"$option\" in\n        " << Alternatives(kinds.several)
        << R"sh() _brenvale_cli_match "$(_brenvale_cli_values "$option")"; return ;;)sh"
        << "\n      esac\n";
  }
  out << R"sh(      case "$path" in
        help)
          for word in $(_brenvale_cli_words "$topic"); do
            case "$word" in -*) ;; *) words="$words$word"$'\n' ;; esac
          done
          _brenvale_cli_match "$words"
          return
          ;;
)sh";
  for (const std::string& path : kinds.filePositionals) {
    out << "        " << Quoted(path) << ") _brenvale_cli_files; return ;;\n";
  }
  for (const auto& [name, list] : values) {
    if (name.rfind('-', 0) == 0) continue;
    out << "        " << Quoted(name) << R"sh() _brenvale_cli_match "$(_brenvale_cli_values )sh"
        << Quoted(name) << ")\"; return ;;\n";
  }
  out << R"sh(      esac
      ;;
  esac
  words="$(_brenvale_cli_words "$path")"
  COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
_brenvale_cli_words() {
  local words=""
  case "$1" in
)sh";
  AddCases(app, "", out);
  out << "  esac\n"
         "  echo \"$words\"\n"
         "}\n"
         "complete -F _brenvale_cli brenvale-cli\n";
  return out.str();
}

}  // namespace brenvale
