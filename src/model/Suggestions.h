// "Did you mean ...?": the names closest to a mistyped one, by edit distance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

// The edit distance between two texts (insertions, deletions, substitutions), ignoring case.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The candidates close enough to the text to be what was meant, closest first (at most
// three); empty when none is.
std::vector<std::string> ClosestNames(std::string_view text,
                                      const std::vector<std::string>& candidates);

// " Did you mean \"x\"?" or " Did you mean \"x\" or \"y\"?"; empty when nothing is close.
std::string DidYouMean(std::string_view text, const std::vector<std::string>& candidates);

}  // namespace brenvale
