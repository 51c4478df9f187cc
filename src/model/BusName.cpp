/*
 * Parses the "BASE[index]" form of pin names from the first "[" and the first "]". Each function
 * applies its own strictness, from IsBusName, which needs only both brackets in any order, to
 * IsWellFormedPinName, which checks the full form.
 */
#include "model/BusName.h"

#include "platform/AsciiText.h"

namespace brenvale {

bool IsBusName(std::string_view name) {
  return name.find('[') != std::string_view::npos && name.find(']') != std::string_view::npos;
}

int32_t BusIndex(std::string_view name) {
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  // "a]b[" is a bus name for IsBusName yet gets -1 here, because "]" comes first.
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open) {
    return -1;
  }
  int32_t index = -1;
  // The index is -1 unless ParseDecimal accepts the text between the brackets.
  return ParseDecimal(name.substr(open + 1, close - open - 1), &index) ? index : -1;
}

std::string BusBaseName(std::string_view name) {
  const std::size_t open = name.find('[');
  return open == std::string_view::npos ? std::string() : std::string(name.substr(0, open));
}

// Without "[" the find gives npos, and substr(0, npos) keeps the whole name.
std::string_view PortBaseName(std::string_view name) { return name.substr(0, name.find('[')); }

SplitName SplitPinName(std::string_view name) {
  SplitName split;
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
    split.isBus = true;
    split.base = std::string(name.substr(0, open));
    int32_t index = -1;
    // "D[x]" is still a bus with base "D"; its index stays -1.
    if (ParseDecimal(name.substr(open + 1, close - open - 1), &index)) split.index = index;
  } else {
    split.base = std::string(name);
  }
  return split;
}

bool IsWellFormedPinName(std::string_view name) {
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  if (open == std::string_view::npos && close == std::string_view::npos) return true;
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  // Refuses "[3]" (empty base), "D[3]x" (bracket not last) and "D[]" (no digit).
  if (open == 0 || close != name.size() - 1 || close < open + 2) return false;
  // A second "[", as in "D[[3]", is refused.
  if (name.find('[', open + 1) != std::string_view::npos) return false;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  int32_t index = 0;
  // Digits alone pass the loop; the result is ParseDecimal's verdict on them.
  return ParseDecimal(name.substr(open + 1, close - open - 1), &index);
}

}  // namespace brenvale
