// What is wrong with a board or card file, where, and what to do about it.
#pragma once

#include <string>
#include <vector>

namespace brenvale {

struct DataProblem {
  std::string file;  // as the user named it
  int line = 0;      // 1-based; 0 when the problem is the file's as a whole
  int column = 0;    // 1-based; 0 when the line is the place
  std::string what;  // what is wrong
  std::string todo;  // what to do; may be empty
  // "file:line:col: what; todo"
  std::string Text() const;
};

using DataProblems = std::vector<DataProblem>;

}  // namespace brenvale
