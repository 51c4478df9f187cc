// The form of each board with one.
#include "forms/Boardform.h"
#include "forms/Ui_kestrin.h"
#include "forms/Ui_orvel.h"
#include "forms/Ui_tamsel.h"
#include "forms/Ui_vardon.h"

namespace brenvale {

// Maps each of the four board ids to its form class; any other id gets nullptr, meaning the board
// has no form.
TBoardForm* CreateBoardForm(MainBoardId id, QWidget* owner) {
  switch (id) {
    case kBoardOrvel:
      return new TFormOrvel(owner);
    case kBoardKestrin:
      return new TFormKestrin(owner);
    case kBoardTamsel:
      return new TFormTamsel(owner);
    case kBoardVardon:
      return new TFormVardon(owner);
    default:
      return nullptr;
  }
}

}  // namespace brenvale
