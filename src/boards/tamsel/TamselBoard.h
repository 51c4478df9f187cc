// The Tamsel board (43): thirteen peripheral groups and two 40-pin GPIO headers.
#pragma once

#include "boards/Board.h"
#include "boards/tamsel/TamselSettings.h"

namespace brenvale {

class TamselBoard final : public BoardOf<TamselSettings> {
 public:
  static const BoardInfo kInfo;

  const BoardInfo& Info() const override { return kInfo; }
  std::unique_ptr<Board> Clone() const override { return std::make_unique<TamselBoard>(*this); }
  std::vector<HeaderChoice> Headers() const override;
  // Two headers with the same card under the same prefix; both on GPIO Default without
  // prefixes are told apart by their own base names instead.
  std::string PrefixConflict() const override;
  void BuildModel(BoardModel& model) const override;
  // Both GPIO headers carrying the GPIO Default card with empty prefixes are attached with the
  // base names GPIO_0 and GPIO_1, so that the two headers give distinct ports.
  void AttachCards(BoardModel& model) override;
  // The request to add the memory and HPS IP when LPDDR4-A, LPDDR4-B or the HPS is ticked.
  std::vector<Message> Notices() const override;

  bool BothHeadersDefault() const;
};

}  // namespace brenvale
