// The texts of the problems a reading of board or card files found, in order, as a user reads
// them (file:line:col: what is wrong; what to do).
#pragma once

#include <string>
#include <vector>

#include "data/DataProblem.h"

namespace brenvale::test {

inline std::vector<std::string> Texts(const DataProblems& problems) {
  std::vector<std::string> texts;
  for (const DataProblem& problem : problems) texts.push_back(problem.Text());
  return texts;
}

}  // namespace brenvale::test
