/*
 * Parses a small boolean language of field names, "not", "and", "or", parentheses and "field == n"
 * or "field != n" with n a whole number, into a flat vector of nodes that point to each other by
 * index. Then it evaluates the tree against a caller's function that gives each field's integer
 * value. The parser appends nodes to the Condition as it descends, so children always sit before
 * their parents. "or" binds more loosely than "and", and "and" more loosely than "not". A
 * Condition with no nodes holds for any values.
 */
#include "data/Condition.h"

#include <cctype>

namespace brenvale {

// A recursive-descent parser with a bound on its depth.
class ConditionParser {
 public:
  explicit ConditionParser(std::string_view text, Condition& condition)
      : text_(text), condition_(condition) {}

  // On failure the first problem and its 1-based column are reported and root_ is left unset. For
  // "a b", a is parsed, at_ stops at 2 after the blank, and the result is "\"b\" is not expected
  // here" at column 3.
  bool Run(std::string* problem, int* column) {
    const int root = Or(0);
    SkipBlanks();
    // Leftover text is reported only when parsing succeeded, so an earlier error keeps its own
    // message and position.
    if (root >= 0 && at_ < text_.size())
      Fail("\"" + std::string(Word()) + "\" is not expected here");
    if (!problem_.empty()) {
      *problem = problem_;
      *column = static_cast<int>(failedAt_) + 1;
      return false;
    }
    condition_.root_ = root;
    return true;
  }

 private:
  // Depth grows by one for each "not" and each opening parenthesis, so Unary fails once it is
  // entered past 16 levels.
  static constexpr int kDeepest = 16;

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  static bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  }
  // The next word, symbol or number, without taking it.
  std::string_view Word() {
    SkipBlanks();
    std::size_t end = at_;
    if (end < text_.size() && IsNameChar(text_[end])) {
      while (end < text_.size() && IsNameChar(text_[end])) ++end;
    } else if (end < text_.size()) {
      end += text_.substr(end, 2) == "==" || text_.substr(end, 2) == "!=" ? 2 : 1;
    }
    return text_.substr(at_, end - at_);
  }
  bool Take(std::string_view word) {
    if (Word() != word) return false;
    at_ += word.size();
    return true;
  }
  // Only the first problem and its position are kept. Returning -1 lets callers pass the failure
  // up as a node index.
  int Fail(std::string why) {
    if (problem_.empty()) {
      problem_ = std::move(why);
      failedAt_ = at_;
    }
    return -1;
  }
  int Add(Condition::Node node) {
    condition_.nodes_.push_back(std::move(node));
    return static_cast<int>(condition_.nodes_.size()) - 1;
  }
  int Or(int depth) {
    int left = And(depth);
    while (left >= 0 && Take("or")) {
      const int right = And(depth);
      if (right < 0) return -1;
      left = Add({Condition::Node::Kind::Or, {}, 0, left, right});
    }
    return left;
  }
  int And(int depth) {
    int left = Unary(depth);
    while (left >= 0 && Take("and")) {
      const int right = Unary(depth);
      if (right < 0) return -1;
      left = Add({Condition::Node::Kind::And, {}, 0, left, right});
    }
    return left;
  }
  int Unary(int depth) {
    if (depth > kDeepest) return Fail("the condition is nested too deep");
    if (Take("not")) {
      const int operand = Unary(depth + 1);
      return operand < 0 ? -1 : Add({Condition::Node::Kind::Not, {}, 0, operand, -1});
    }
    if (Take("(")) {
      const int inner = Or(depth + 1);
      if (inner < 0) return -1;
      if (!Take(")")) return Fail("a \")\" is missing");
      return inner;
    }
    const std::string_view name = Word();
    if (name.empty()) return Fail("a field's name is missing at the end");
    // A name must start with a letter or underscore, so "3" in name position is rejected.
    if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') {
      return Fail("\"" + std::string(name) + "\" is not a field's name");
    }
    if (name == "and" || name == "or")
      return Fail("a field's name is missing before \"" + std::string(name) + "\"");
    at_ += name.size();
    Condition::Node field{Condition::Node::Kind::Field, std::string(name), 0, -1, -1};
    const bool equal = Take("==");
    if (!equal && !Take("!=")) return Add(std::move(field));
    field.kind = equal ? Condition::Node::Kind::Equal : Condition::Node::Kind::NotEqual;
    const std::string_view number = Word();
    bool digits = !number.empty();
    for (const char c : number) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    // At most 9 digits keeps std::stoll far from overflow, so the largest number is 999999999; no
    // sign is accepted.
    if (!digits || number.size() > 9) return Fail("a whole number is missing after the comparison");
    field.number = std::stoll(std::string(number));
    at_ += number.size();
    return Add(std::move(field));
  }

  std::string_view text_;
  Condition& condition_;
  std::size_t at_ = 0;
  std::string problem_;
  std::size_t failedAt_ = 0;
};

std::optional<Condition> Condition::Parse(std::string_view text, std::string* problem,
                                          int* column) {
  Condition condition;
  condition.text_ = std::string(text);
  if (!ConditionParser(text, condition).Run(problem, column)) return std::nullopt;
  return condition;
}

// Nodes are only added by a parse that succeeds, so a non-empty node list always comes with a
// root_ that has been set.
bool Condition::Holds(const std::function<int64_t(std::string_view)>& value) const {
  return nodes_.empty() || Evaluate(root_, value);
}

bool Condition::Evaluate(int index, const std::function<int64_t(std::string_view)>& value) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.kind) {
    case Node::Kind::Field:
      // A bare field name holds when its value is nonzero.
      return value(node.field) != 0;
    case Node::Kind::Not:
      return !Evaluate(node.left, value);
    case Node::Kind::And:
      return Evaluate(node.left, value) && Evaluate(node.right, value);
    case Node::Kind::Or:
      return Evaluate(node.left, value) || Evaluate(node.right, value);
    case Node::Kind::Equal:
      return value(node.field) == node.number;
    case Node::Kind::NotEqual:
      return value(node.field) != node.number;
  }
  return false;
}

// There is one entry for each node that names a field, in node order, so a field used twice
// appears twice.
std::vector<std::string> Condition::Fields() const {
  std::vector<std::string> fields;
  for (const Node& node : nodes_) {
    if (!node.field.empty()) fields.push_back(node.field);
  }
  return fields;
}

}  // namespace brenvale
