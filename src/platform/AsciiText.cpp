/*
 * Folds case for ASCII letters only, through one pair of helpers, so comparison, hashing and
 * conversion follow the same rule and ignore the locale. ParseDecimal wraps from_chars so that
 * blanks and a plus sign are accepted.
 */
#include "platform/AsciiText.h"

#include <charconv>

namespace brenvale {
namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

std::size_t HashIgnoringCase(std::string_view text) {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a over the upper-case bytes
  // Each byte is upper-cased before hashing, so "abc" and "ABC" hash alike, as EqualsIgnoringCase
  // requires.
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(Upper(c))) * 1099511628211ull;
  return hash;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

bool ParseDecimal(std::string_view text, int32_t* value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  text.remove_prefix(i);
  // from_chars accepts a leading '-' but not '+', so the plus sign is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Trailing text, trailing blanks, or a value outside int32 fail and leave *value untouched. "
  // 12" gives 12, while "12 " and "3000000000" fail.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *value = parsed;
  return true;
}

}  // namespace brenvale
