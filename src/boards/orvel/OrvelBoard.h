// The Orvel board (44): eleven peripheral groups and one 40-pin GPIO header.
#pragma once

#include "boards/Board.h"
#include "boards/orvel/OrvelSettings.h"

namespace brenvale {

class OrvelBoard final : public BoardOf<OrvelSettings> {
 public:
  static const BoardInfo kInfo;

  const BoardInfo& Info() const override { return kInfo; }
  std::unique_ptr<Board> Clone() const override { return std::make_unique<OrvelBoard>(*this); }
  std::vector<HeaderChoice> Headers() const override;
  void BuildModel(BoardModel& model) const override;
  void AttachCards(BoardModel& model) override;
};

}  // namespace brenvale
