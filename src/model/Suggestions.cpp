/*
 * Finds suggestions by case-insensitive edit distance. ClosestNames scores every candidate, keeps
 * those within an allowance that grows with the longer name, and sorts them by distance, then by
 * case-sensitive mismatches. It returns at most three distinct names, all at the nearest distance.
 * DidYouMean words those names into a sentence fragment.
 */
#include "model/Suggestions.h"

#include <algorithm>

#include "platform/AsciiText.h"

namespace brenvale {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::string x = ToLowerAscii(a);
  const std::string y = ToLowerAscii(b);
  // A single row of the edit-distance table. row[j] is the distance from the first i letters of x
  // to the first j of y, and diagonal holds the previous row's entry j-1.
  std::vector<std::size_t> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t above = row[j];
      // Deletion, insertion or substitution, whichever is cheapest. "outt" against "out" gives 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

std::vector<std::string> ClosestNames(std::string_view text,
                                      const std::vector<std::string>& candidates) {
  // Close enough: a third of the longer name may differ, and always two letters. Ties are
  // broken by the spelling's case: "HDMI Outt" means "HDMI Out" before "HDMI OUT".
  struct Scored {
    std::size_t distance;
    std::size_t caseMisses;
    std::string name;
  };
  std::vector<Scored> scored;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(text, candidate);
    // "HDMI Outt" has 9 letters against 8, so 9/3 = 3 edits are allowed. Any pair with a longer
    // name under 9 still gets 2.
    const std::size_t allowed =
        std::max<std::size_t>(2, std::max(text.size(), candidate.size()) / 3);
    if (distance > allowed) continue;
    std::size_t caseMisses = 0;
    // Counts case-sensitive differences by position over the shorter length. Against "HDMI Outt",
    // "HDMI Out" scores 0 and "HDMI OUT" scores 2.
    for (std::size_t i = 0; i < std::min(text.size(), candidate.size()); ++i) {
      caseMisses += text[i] != candidate[i];
    }
    scored.push_back({distance, caseMisses, candidate});
  }
  // The sort is stable, so full ties keep the candidates' original order.
  std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.caseMisses < b.caseMisses;
  });
  std::vector<std::string> names;
  for (const Scored& candidate : scored) {
    // Names equal ignoring case are offered once, in their best-scored spelling.
    const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return EqualsIgnoringCase(name, candidate.name);
    });
    // Only the nearest: a name one letter off is not offered beside another two letters off.
    if (candidate.distance > scored.front().distance) break;
    if (!seen) names.push_back(candidate.name);
    if (names.size() == 3) break;
  }
  return names;
}

std::string DidYouMean(std::string_view text, const std::vector<std::string>& candidates) {
  const std::vector<std::string> names = ClosestNames(text, candidates);
  if (names.empty()) return {};
  std::string line = " Did you mean ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Yields "x", "x" or "y", or "x", "y" or "z".
    if (i > 0) line += i + 1 == names.size() ? " or " : ", ";
    line += "\"" + names[i] + "\"";
  }
  return line + "?";
}

}  // namespace brenvale
