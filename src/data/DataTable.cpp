#include "data/DataTable.h"

#include "model/Suggestions.h"

namespace brenvale {
namespace {

// The deepest nesting of tables and arrays in a text, counted from its brackets and braces
// outside strings and comments: a bound that is checked before the parser recurses.
int Nesting(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inComment = false;
  char quote = 0;  // the quote of the string the text is in, 0 outside one
  bool tripled = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inComment) {
      inComment = c != '\n';
      continue;
    }
    if (quote) {
      if (c == '\\' && quote == '"') {
        ++i;
      } else if (c == quote) {
        if (!tripled) {
          quote = 0;
        } else if (text.substr(i, 3) == std::string(3, quote)) {
          quote = 0;
          i += 2;
        }
      }
      continue;
    }
    if (c == '#') {
      inComment = true;
    } else if (c == '"' || c == '\'') {
      quote = c;
      tripled = text.substr(i, 3) == std::string(3, c);
      if (tripled) i += 2;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

void DataReport::Add(const toml::node* at, std::string what, std::string todo) {
  const auto [line, column] = DataPosition(at);
  AddAt(line, column, std::move(what), std::move(todo));
}

void DataReport::AddAt(int line, int column, std::string what, std::string todo) {
  problems_->push_back({file_, line, column, std::move(what), std::move(todo)});
}

std::optional<toml::table> ParseData(std::string_view text, DataReport& report,
                                     const DataLimits& limits) {
  if (text.size() > limits.maxBytes) {
    report.AddAt(0, 0,
                 "the file is " + std::to_string(text.size()) + " bytes long, more than the " +
                     std::to_string(limits.maxBytes) + " a board or card file may have",
                 "split it, or check that it is the file you meant");
    return std::nullopt;
  }
  if (const int depth = Nesting(text); depth > limits.maxDepth) {
    report.AddAt(0, 0,
                 "the file nests tables and arrays " + std::to_string(depth) +
                     " deep, more than the " + std::to_string(limits.maxDepth) + " allowed",
                 "write it flatter");
    return std::nullopt;
  }
  toml::parse_result result = toml::parse(text, report.File());
  if (!result) {
    const toml::parse_error& error = result.error();
    report.AddAt(static_cast<int>(error.source().begin.line),
                 static_cast<int>(error.source().begin.column), std::string(error.description()),
                 "this is not valid TOML");
    return std::nullopt;
  }
  return std::move(result).table();
}

std::pair<int, int> DataPosition(const toml::node* node) {
  if (!node) return {0, 0};
  const toml::source_position begin = node->source().begin;
  return {static_cast<int>(begin.line), static_cast<int>(begin.column)};
}

std::string DataTypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "a text";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number with a fraction";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::array:
      return "a list";
    case toml::node_type::table:
      return "a table";
    default:
      return "a date or time";
  }
}

DataTable::DataTable(const toml::table& table, std::string where, DataReport& report)
    : table_(table), where_(std::move(where)), report_(report) {}

const toml::node* DataTable::Get(std::string_view key) {
  asked_.insert(std::string(key));
  return table_.get(key);
}

bool DataTable::Has(std::string_view key) { return Get(key) != nullptr; }

void DataTable::Missing(std::string_view key, const char* type) {
  report_.Add(&table_, where_ + " has no \"" + std::string(key) + "\"",
              std::string("add ") + std::string(key) + " = " + type);
}

void DataTable::WrongType(std::string_view key, const toml::node& value, const char* type) {
  report_.Add(&value,
              "\"" + std::string(key) + "\" of " + where_ + " is " + DataTypeName(value) +
                  "; it must be " + type,
              {});
}

std::optional<std::string> DataTable::Text(std::string_view key, Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "\"...\"");
    return std::nullopt;
  }
  if (const auto* text = value->as_string()) return text->get();
  WrongType(key, *value, "a text in quotes");
  return std::nullopt;
}

std::optional<int64_t> DataTable::Integer(std::string_view key, int64_t min, int64_t max,
                                          Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "a whole number");
    return std::nullopt;
  }
  const auto* number = value->as_integer();
  if (!number) {
    WrongType(key, *value, "a whole number");
    return std::nullopt;
  }
  if (number->get() < min || number->get() > max) {
    report_.Add(value,
                "\"" + std::string(key) + "\" of " + where_ + " is " +
                    std::to_string(number->get()) + "; it must be from " + std::to_string(min) +
                    " to " + std::to_string(max),
                {});
    return std::nullopt;
  }
  return number->get();
}

std::optional<double> DataTable::Number(std::string_view key, Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "a number");
    return std::nullopt;
  }
  if (const auto* real = value->as_floating_point()) return real->get();
  if (const auto* whole = value->as_integer()) return static_cast<double>(whole->get());
  WrongType(key, *value, "a number");
  return std::nullopt;
}

std::optional<bool> DataTable::Flag(std::string_view key, Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "true or false");
    return std::nullopt;
  }
  if (const auto* flag = value->as_boolean()) return flag->get();
  WrongType(key, *value, "true or false");
  return std::nullopt;
}

const toml::array* DataTable::Array(std::string_view key, Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "[...]");
    return nullptr;
  }
  if (const auto* array = value->as_array()) return array;
  WrongType(key, *value, "a list in brackets");
  return nullptr;
}

std::optional<DataTable> DataTable::Subtable(std::string_view key, std::string where, Need need) {
  const toml::node* value = Get(key);
  if (!value) {
    if (need == Need::Required) Missing(key, "{ ... }");
    return std::nullopt;
  }
  if (const auto* table = value->as_table()) return DataTable(*table, std::move(where), report_);
  WrongType(key, *value, "a table");
  return std::nullopt;
}

std::vector<DataTable> DataTable::Tables(std::string_view key, std::string where, Need need) {
  std::vector<DataTable> tables;
  const toml::array* array = Array(key, need);
  if (!array) return tables;
  if (need == Need::Required && array->empty()) {
    report_.Add(array, where_ + " has an empty \"" + std::string(key) + "\"", "give at least one");
  }
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::node& item = *array->get(i);
    if (const auto* table = item.as_table()) {
      tables.emplace_back(*table, where + " " + std::to_string(i + 1), report_);
    } else {
      report_.Add(&item,
                  "item " + std::to_string(i + 1) + " of \"" + std::string(key) + "\" is " +
                      DataTypeName(item) + "; it must be a table { ... }",
                  {});
    }
  }
  return tables;
}

void DataTable::Problem(std::string_view key, std::string what, std::string todo) {
  const toml::node* value = table_.get(key);
  report_.Add(value ? value : &table_, std::move(what), std::move(todo));
}

void DataTable::Finish() {
  std::vector<std::string> known(asked_.begin(), asked_.end());
  for (const auto& [key, value] : table_) {
    if (asked_.count(key.str())) continue;
    const std::vector<std::string> close = ClosestNames(key.str(), known);
    std::string todo = close.empty() ? "remove it" : "did you mean \"" + close.front() + "\"?";
    const toml::source_position at = key.source().begin;
    report_.AddAt(static_cast<int>(at.line), static_cast<int>(at.column),
                  where_ + " has no key \"" + std::string(key.str()) + "\"", std::move(todo));
  }
}

}  // namespace brenvale
