// A board described by its board file: the Board interface over the board's data and its
// settings record. Every board of the program is one, built-in or the user's.
#pragma once

#include <memory>

#include "boards/Board.h"
#include "boards/BoardData.h"
#include "settings/RecordSettings.h"

namespace brenvale {

class DataBoard final : public Board {
 public:
  // The data must have been checked (ReadBoardFile). The identifier is the board's number unless
  // the registry gave it another (a user's board without a number).
  explicit DataBoard(std::shared_ptr<const BoardData> data, BoardId id = BoardId::None);

  const BoardInfo& Info() const override { return info_; }
  BoardSettings& Settings() override { return settings_; }
  const BoardSettings& Settings() const override { return settings_; }
  std::unique_ptr<Board> Clone() const override;
  const BoardData& Data() const override { return *data_; }

  std::vector<HeaderChoice> Headers() const override;
  std::vector<ChoiceList> Choices() const override;
  bool SetChoice(std::string_view field, int32_t entry) override;
  std::vector<std::string> LockedFlags() const override;
  std::string ChoiceProblem() const override;
  std::string PrefixConflict() const override;
  void BuildModel(BoardModel& model) const override;
  void AttachCards(BoardModel& model) override;
  bool WritesVhdl() const override;
  std::vector<Message> Notices() const override;

 private:
  int64_t Value(std::string_view field) const;
  bool Holds(const std::string& condition) const;
  // The entry a choice's field holds; nothing when it holds none of its entries.
  std::optional<std::size_t> EntryOf(const ChoiceData& choice) const;
  const ChoiceData* FindChoice(std::string_view field) const;
  VoltageClass VoltageOf(const HeaderData& header, bool* known) const;
  // The standard of the header's card signals: the header's own, or that of the entry its
  // voltage choice holds (a value outside the choice's entries is taken as its default).
  IoStandard StandardOf(const HeaderData& header) const;
  // Whether the bus-name rule holds now: every one of its headers carries its card without a
  // prefix.
  bool BusNamesApply(const BusNameRule& rule) const;

  std::shared_ptr<const BoardData> data_;
  BoardInfo info_;
  RecordSettings settings_;
};

// The number by which the model and the card attachment find a header: a board's first and
// second 40-pin GPIO headers and its HSMC header keep the numbers they always had; any other
// header is numbered after its place on the board.
HeaderNumber HeaderNumberOf(const BoardData& board, std::size_t header);

// What a header gives the card attached to it at the standard, as its board file says.
CardHeader CardHeaderOf(const HeaderData& header, IoStandard standard);
// The same for a card on the board's first header that takes it; a header that names nothing
// beyond the standard when no header does.
CardHeader CardHeaderOn(const BoardData& board, CardId card, IoStandard standard);

}  // namespace brenvale
