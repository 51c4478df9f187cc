// Reading a board or card file (TOML): parsing within bounds, then each table key by key. A
// value is asked for by its key with the type it must have; a missing value that is needed, a
// value of the wrong type or outside its range is a problem with the file, line and column of
// the value (or of its table). The keys a table holds that the reading never asked for are
// reported when the table is done, with the closest key it did ask for.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"

namespace brenvale {

// How much a file may hold before it is refused, unread.
struct DataLimits {
  uint64_t maxBytes = uint64_t{1} << 20;
  int maxDepth = 8;  // tables and arrays within each other
};

// Where problems go while one file is read.
class DataReport {
 public:
  DataReport(std::string file, DataProblems* problems)
      : file_(std::move(file)), problems_(problems) {}
  const std::string& File() const { return file_; }
  // A problem at a value (its first line and column), or the whole file's without one.
  void Add(const toml::node* at, std::string what, std::string todo = {});
  void AddAt(int line, int column, std::string what, std::string todo = {});
  std::size_t Count() const { return problems_->size(); }

 private:
  std::string file_;
  DataProblems* problems_;
};

// Parses a file's text; nothing (with the problems reported) when it is too large, nested too
// deep or no TOML.
std::optional<toml::table> ParseData(std::string_view text, DataReport& report,
                                     const DataLimits& limits = {});

enum class Need { Optional, Required };

class DataTable {
 public:
  // where: how messages name the table ("the [board] table", "peripheral \"CLOCK\"").
  DataTable(const toml::table& table, std::string where, DataReport& report);

  const std::string& Where() const { return where_; }
  DataReport& Report() { return report_; }
  const toml::table& Table() const { return table_; }

  // The value of the key, marked as asked; nullptr when the table has none.
  const toml::node* Get(std::string_view key);
  bool Has(std::string_view key);

  std::optional<std::string> Text(std::string_view key, Need need = Need::Optional);
  std::optional<int64_t> Integer(std::string_view key, int64_t min, int64_t max,
                                 Need need = Need::Optional);
  std::optional<double> Number(std::string_view key, Need need = Need::Optional);
  std::optional<bool> Flag(std::string_view key, Need need = Need::Optional);
  // An array of the key; nullptr (a problem when needed, or when the value is another type)
  // without one.
  const toml::array* Array(std::string_view key, Need need = Need::Optional);
  // A table of the key, or the tables of an array of tables.
  std::optional<DataTable> Subtable(std::string_view key, std::string where,
                                    Need need = Need::Optional);
  std::vector<DataTable> Tables(std::string_view key, std::string where,
                                Need need = Need::Optional);

  // A problem at a key's value, or at the table when the key has none.
  void Problem(std::string_view key, std::string what, std::string todo = {});
  // Reports the keys the reading never asked for.
  void Finish();

 private:
  void Missing(std::string_view key, const char* type);
  void WrongType(std::string_view key, const toml::node& value, const char* type);

  const toml::table& table_;
  std::string where_;
  DataReport& report_;
  std::set<std::string, std::less<>> asked_;
};

// How a node's type is named to the user ("a text", "a whole number", ...).
std::string DataTypeName(const toml::node& node);

// A clock's frequency as its constraint's text: "<number> MHz" as written, or a number of MHz
// printed as the board files' clocks are. Empty when the value gives no frequency.
std::string ClockText(const toml::node& value);

// Where a node begins: line and column, 0 when unknown.
std::pair<int, int> DataPosition(const toml::node* node);

}  // namespace brenvale
