// The form of each board with one.
#include "forms/Boardform.h"
#include "forms/Ui_orvel.h"

namespace brenvale {

TBoardForm* CreateBoardForm(MainBoardId id, QWidget* owner) {
  switch (id) {
    case kBoardOrvel:
      return new TFormOrvel(owner);
    default:
      return nullptr;
  }
}

}  // namespace brenvale
