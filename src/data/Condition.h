// A condition over the fields of a settings record, as board files write them: a flag's name
// holds while the flag is ticked ("A"); "FIELD == N" and "FIELD != N" compare a number or a
// choice; "not", "and", "or" and parentheses combine them ("A or (B and not C)").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

class Condition {
 public:
  // The condition that always holds.
  Condition() = default;

  // Parses a condition; nothing, with why and the 1-based column where, for a text that is
  // none.
  static std::optional<Condition> Parse(std::string_view text, std::string* problem, int* column);

  // Whether it holds, given each field's value by name (a field the function does not know
  // reads as 0).
  bool Holds(const std::function<int64_t(std::string_view)>& value) const;
  // The fields it reads, in order of appearance.
  std::vector<std::string> Fields() const;
  bool Always() const { return nodes_.empty(); }
  const std::string& Text() const { return text_; }

 private:
  struct Node {
    enum class Kind { Field, Not, And, Or, Equal, NotEqual };
    Kind kind = Kind::Field;
    std::string field;
    int64_t number = 0;
    int left = -1;
    int right = -1;
  };
  bool Evaluate(int node, const std::function<int64_t(std::string_view)>& value) const;

  std::string text_;
  std::vector<Node> nodes_;
  int root_ = -1;
  friend class ConditionParser;
};

}  // namespace brenvale
