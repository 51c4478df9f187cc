#include "cli/Completion.h"

#include <sstream>

#include "cli/CliNames.h"

namespace brenvale {
namespace {

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// One case of the script per command: the path of words that leads to it, and what may follow.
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

}  // namespace

std::string BashCompletion(const CLI::App& app, const std::vector<std::string>& boards) {
  std::ostringstream out;
  out << "# bash completion for brenvale-cli (made by `brenvale-cli completion bash`)\n"
         "_brenvale_cli() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  local path=\"\" word i words\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    word=\"${COMP_WORDS[i]}\"\n"
         "    case \"$word\" in -*) continue ;; esac\n"
         "    case \" $(_brenvale_cli_words \"$path\") \" in\n"
         "      *\" $word \"*) path=\"${path:+$path }$word\" ;;\n"
         "    esac\n"
         "  done\n"
         "  case \"$prev\" in\n"
         "    --board) COMPREPLY=($(compgen -W \""
      << Join(boards)
      << "\" -- \"$cur\")); return ;;\n"
         "    --kind) COMPREPLY=($(compgen -W \""
      << Join(KindKeys())
      << "\" -- \"$cur\")); return ;;\n"
         "    --settings | -o | --output) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
         "  esac\n"
         "  words=\"$(_brenvale_cli_words \"$path\")\"\n"
         "  case \"$path\" in\n"
         "    \"settings show\") words=\"$words $(compgen -f -- \"$cur\")\" ;;\n"
         "  esac\n"
         "  COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
         "}\n"
         "_brenvale_cli_words() {\n"
         "  local words=\"\"\n"
         "  case \"$1\" in\n";
  AddCases(app, "", out);
  out << "  esac\n"
         "  echo \"$words\"\n"
         "}\n"
         "complete -F _brenvale_cli brenvale-cli\n";
  return out.str();
}

}  // namespace brenvale
