/*
 * Turns a board or card file's text into a TOML table only after cheap checks pass: its size, any
 * zero byte, and a one-pass scan (ScanShape) for nesting depth, keyless table headers and bytes
 * beyond ASCII. Each failure is placed by line and column with LineAndColumn. DataTable then reads
 * one table at a time. Each typed reader looks its key up through Get, which records the key in
 * asked_, so Finish can report the keys no reader asked for. The typed readers share one pattern:
 * an absent key gives nothing, and is a problem only when Required; a wrong type gives a problem
 * at the value. Every problem goes through the shared DataReport into the caller's list.
 */
#include "data/DataTable.h"

#include <algorithm>

#include "model/Pin.h"
#include "model/Suggestions.h"

namespace brenvale {
namespace {

// Whether a byte can open a TOML key: a bare-key byte (letter, digit, _ or -) or a quote opening a
// quoted key.
bool StartsKey(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '"' || c == '\'';
}

// What the text's brackets and braces outside strings and comments say before the parser
// reads it: the deepest nesting of tables and arrays (a bound checked before the parser
// recurses), the first table header that does not begin with a key or "]" (the parser
// stops on an assertion there instead of reporting it), and the first byte beyond ASCII
// outside strings and comments, where TOML allows none (the parser's test for such a
// character as a blank shifts past a word's width).
struct Shape {
  // The greatest number of [ and { open at once. Header brackets count too, so a [[name]] header
  // alone reaches 2.
  int deepest = 0;
  // Offset of the first byte after a header's brackets and blanks that can begin no key; npos when
  // there is none.
  std::size_t headerWithoutKey = std::string_view::npos;
  // Offset of the first byte of 0x80 or above outside strings and comments; npos when there is
  // none.
  std::size_t wideOutside = std::string_view::npos;
};

// Walks the text once, tracking whether it is in a comment, in a string (which quote, and whether
// tripled), at a line's start, and how many brackets are open. For example, "a = [[1], {b = 2}]"
// reaches a depth of 2 and ends at 0.
Shape ScanShape(std::string_view text) {
  Shape shape;
  int depth = 0;
  bool inComment = false;
  bool lineStart = true;  // nothing but blanks since the line began
  char quote = 0;         // the quote of the string the text is in, 0 outside one
  bool tripled = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A comment lasts up to its newline, and that newline begins a new line.
    if (inComment) {
      inComment = c != '\n';
      lineStart = c == '\n';
      continue;
    }
    // Inside a string only its end matters, so brackets, # and wide bytes there are ignored.
    if (quote) {
      // In a string opened by ", a backslash skips the next byte, so \" does not close it. Strings
      // opened by ' have no escapes.
      if (c == '\\' && quote == '"') {
        ++i;
      } else if (c == quote) {
        // A single-quoted string closes at its quote; a tripled one closes only at three quotes in
        // a row, which are skipped together.
        if (!tripled) {
          quote = 0;
        } else if (text.substr(i, 3) == std::string(3, quote)) {
          quote = 0;
          i += 2;
        }
      }
      continue;
    }
    // Only the first such byte is kept.
    if (static_cast<unsigned char>(c) >= 0x80 && shape.wideOutside == std::string_view::npos) {
      shape.wideOutside = i;
    }
    // A [ at depth 0 with nothing but blanks before it on its line opens a table header.
    const bool header = lineStart && depth == 0 && c == '[';
    // Worked out after header, so the [ itself ends the line's start. A newline begins a new
    // start, and blanks keep the current one.
    lineStart = c == '\n' || (lineStart && (c == ' ' || c == '\t' || c == '\r'));
    if (header && shape.headerWithoutKey == std::string_view::npos) {
      // Steps over the one or two brackets of [name] or [[name]].
      std::size_t k = i + 1;
      if (k < text.size() && text[k] == '[') ++k;
      const std::size_t key = text.find_first_not_of(" \t", k);
      // "[ [" is left to the parser, which tells it; so are a "]" and the end of the text.
      const bool spacedPair =
          key != k && key != std::string_view::npos && text[key] == '[' && k == i + 1;
      // Anything else that cannot begin a key marks the place. In "[ .a]" the scan stops at the
      // ".", and that is the column reported.
      if (key != std::string_view::npos && text[key] != ']' && !spacedPair &&
          !StartsKey(text[key])) {
        shape.headerWithoutKey = key;
      }
    }
    // A # outside a string begins a comment. A quote begins a string; three quotes of one kind
    // begin a multi-line string, and all three are skipped.
    if (c == '#') {
      inComment = true;
    } else if (c == '"' || c == '\'') {
      quote = c;
      tripled = text.substr(i, 3) == std::string(3, c);
      if (tripled) i += 2;
    } else if (c == '[' || c == '{') {
      shape.deepest = std::max(shape.deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return shape;
}

// The 1-based line and column of a byte of the text.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t at) {
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
  const auto column =
      static_cast<int>(at - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
  return {line, column};
}

}  // namespace

// A null node gives line and column 0, which marks the problem as the whole file's.
void DataReport::Add(const toml::node* at, std::string what, std::string todo) {
  const auto [line, column] = DataPosition(at);
  AddAt(line, column, std::move(what), std::move(todo));
}

void DataReport::AddAt(int line, int column, std::string what, std::string todo) {
  // Appends to the caller's list, which the report only points to.
  problems_->push_back({file_, line, column, std::move(what), std::move(todo)});
}

// Stops at the first check that fails, reporting exactly one problem: size, zero byte, nesting
// depth, keyless header, byte beyond ASCII, then the parser's own error. The hand checks run first
// so the parser never sees the cases the Shape comment names.
std::optional<toml::table> ParseData(std::string_view text, DataReport& report,
                                     const DataLimits& limits) {
  if (text.size() > limits.maxBytes) {
    report.AddAt(0, 0,
                 "the file is " + std::to_string(text.size()) + " bytes long, more than the " +
                     std::to_string(limits.maxBytes) + " a board or card file may have",
                 "split it, or check that it is the file you meant");
    return std::nullopt;
  }
  // TOML allows no zero byte anywhere; the parser is not handed one.
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
    const auto [line, column] = LineAndColumn(text, zero);
    report.AddAt(line, column, "the file holds a zero byte", "this is not valid TOML");
    return std::nullopt;
  }
  const Shape shape = ScanShape(text);
  // With the default maxDepth of 8, "a = [[[[[[[[[1]]]]]]]]]" is 9 deep and is refused.
  if (shape.deepest > limits.maxDepth) {
    report.AddAt(0, 0,
                 "the file nests tables and arrays " + std::to_string(shape.deepest) +
                     " deep, more than the " + std::to_string(limits.maxDepth) + " allowed",
                 "write it flatter");
    return std::nullopt;
  }
  if (shape.headerWithoutKey != std::string_view::npos) {
    const auto [line, column] = LineAndColumn(text, shape.headerWithoutKey);
    report.AddAt(line, column, "a table header begins with no name",
                 "write [name] or [[name]]; this is not valid TOML");
    return std::nullopt;
  }
  if (shape.wideOutside != std::string_view::npos) {
    const auto [line, column] = LineAndColumn(text, shape.wideOutside);
    report.AddAt(line, column, "a character beyond ASCII outside a quoted text or a comment",
                 "put it within quotes or after #; names and blanks are ASCII in TOML");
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

std::string ClockText(const toml::node& value) {
  if (const auto* text = value.as_string()) {
    const std::string& t = text->get();
    const std::size_t unit = t.rfind(" MHz");
    // The unit must end the text and must have something before it.
    if (unit == std::string::npos || unit + 4 != t.size() || unit == 0) return {};
    bool digit = false;
    bool point = false;
    bool positive = false;
    for (std::size_t i = 0; i < unit; ++i) {
      const char c = t[i];
      if (c >= '0' && c <= '9') {
        digit = true;
        positive = positive || c != '0';
      } else if (c == '.' && !point && digit) {
        point = true;
      } else {
        return {};
      }
    }
    return positive && t[unit - 1] != '.' ? t : std::string();
  }
  // Any other type, such as a boolean, leaves mhz at 0 and so gives empty text. A NaN also fails
  // the !(mhz > 0) test.
  double mhz = 0;
  if (const auto* real = value.as_floating_point()) {
    mhz = real->get();
  } else if (const auto* whole = value.as_integer()) {
    mhz = static_cast<double>(whole->get());
  }
  if (!(mhz > 0) || mhz > 1e6) return {};
  return FrequencyText(mhz);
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
    // The remaining node types are named as dates or times.
    default:
      return "a date or time";
  }
}

// Keeps references to the table and the report, so both must outlive this DataTable and every
// DataTable made from it.
DataTable::DataTable(const toml::table& table, std::string where, DataReport& report)
    : table_(table), where_(std::move(where)), report_(report) {}

// The key counts as asked even when it is absent, so Finish never reports a key that a reader
// tried.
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

// Both bounds are inclusive, and a value outside them is reported with both bounds and read as
// nothing. A value like 3.0 is a wrong type here, not a whole number.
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

// A whole number is accepted too and widened to double, so speed = 50 and speed = 50.0 both read
// as 50.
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

// The subtable reports into this table's report, so its problems land in the same list. Its own
// keys still need their own Finish.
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

// An empty array is a problem only when needed, and it is still read. Items that are not tables
// are reported and skipped, so the result can be shorter than the array. Names count items from 1:
// where "pin" names the first table "pin 1".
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

// Looks the key up directly rather than through Get, so reporting a problem never marks the key as
// asked.
void DataTable::Problem(std::string_view key, std::string what, std::string todo) {
  const toml::node* value = table_.get(key);
  report_.Add(value ? value : &table_, std::move(what), std::move(todo));
}

// Call it once the reading of the table is done; any key not asked for by then is reported. The
// hint is the first name ClosestNames gives from the asked keys, or "remove it" when it gives
// none.
void DataTable::Finish() {
  std::vector<std::string> known(asked_.begin(), asked_.end());
  for (const auto& [key, value] : table_) {
    if (asked_.count(key.str())) continue;
    const std::vector<std::string> close = ClosestNames(key.str(), known);
    std::string todo = close.empty() ? "remove it" : "did you mean \"" + close.front() + "\"?";
    // The position is the key's own, not its value's.
    const toml::source_position at = key.source().begin;
    report_.AddAt(static_cast<int>(at.line), static_cast<int>(at.column),
                  where_ + " has no key \"" + std::string(key.str()) + "\"", std::move(todo));
  }
}

}  // namespace brenvale
