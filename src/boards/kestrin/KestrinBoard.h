// The Kestrin board (45): nine peripheral groups and one 40-pin GPIO header.
#pragma once

#include "boards/Board.h"
#include "boards/kestrin/KestrinSettings.h"

namespace brenvale {

class KestrinBoard final : public BoardOf<KestrinSettings> {
 public:
  static const BoardInfo kInfo;

  const BoardInfo& Info() const override { return kInfo; }
  std::unique_ptr<Board> Clone() const override { return std::make_unique<KestrinBoard>(*this); }
  std::vector<HeaderChoice> Headers() const override;
  void BuildModel(BoardModel& model) const override;
  void AttachCards(BoardModel& model) override;
};

}  // namespace brenvale
