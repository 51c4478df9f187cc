// The boards this build offers: the BRENVALE_ENABLED_BOARDS setting of the build. This unit
// is compiled apart from the core, once per setting, so that one core serves every build.
#include <algorithm>
#include <sstream>
#include <string>

#include "boards/Boardcatalog.h"

#ifndef BRENVALE_ENABLED_BOARDS
#define BRENVALE_ENABLED_BOARDS "44"
#endif

namespace brenvale {
namespace {

std::vector<MainBoardId> ParseEnabledBoards() {
  std::vector<MainBoardId> ids;
  std::string text = BRENVALE_ENABLED_BOARDS;
  std::replace(text.begin(), text.end(), ',', ' ');
  std::replace(text.begin(), text.end(), ';', ' ');
  std::istringstream in(text);
  MainBoardId id;
  while (in >> id) {
    // Only the boards with a definition and a form can be admitted.
    if (id >= kBoardVardon && id <= kBoardKestrin) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace

std::vector<MainBoardId> EnabledBoards() {
  static const std::vector<MainBoardId> ids = ParseEnabledBoards();
  return ids;
}

}  // namespace brenvale
