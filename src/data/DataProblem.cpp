#include "data/DataProblem.h"

namespace brenvale {

std::string DataProblem::Text() const {
  std::string text = file;
  if (line > 0) {
    text += ":" + std::to_string(line);
    if (column > 0) text += ":" + std::to_string(column);
  }
  text += ": " + what;
  if (!todo.empty()) text += "; " + todo;
  return text;
}

}  // namespace brenvale
