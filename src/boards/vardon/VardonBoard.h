// The Vardon board (42): fifteen peripheral groups, a 40-pin GPIO header and an HSMC header
// whose I/O voltage the user chooses, with the choice of Verilog or VHDL for the top level.
#pragma once

#include "boards/Board.h"
#include "boards/vardon/VardonSettings.h"

namespace brenvale {

class VardonBoard final : public BoardOf<VardonSettings> {
 public:
  static const BoardInfo kInfo;

  const BoardInfo& Info() const override { return kInfo; }
  std::unique_ptr<Board> Clone() const override { return std::make_unique<VardonBoard>(*this); }
  // The HSMC header offers the cards of the chosen voltage (none for an entry outside the
  // list).
  std::vector<HeaderChoice> Headers() const override;
  // FileType ("Verilog", "VHDL") and HsmcVoltage ("3.3 V", "2.5 V (Default)", "1.8 V").
  std::vector<ChoiceList> Choices() const override;
  // A new HSMC voltage keeps the HSMC card when the new voltage offers it; otherwise the
  // header falls back to no card and loses its prefix.
  bool SetChoice(std::string_view field, int32_t entry) override;
  // The HPS uses the DDR4 memory: while HPS is ticked, DDR4 is ticked.
  std::vector<std::string> LockedFlags() const override;
  // A FileType other than 0 (Verilog) or 1 (VHDL), or an HSMC voltage outside its list.
  std::string ChoiceProblem() const override;
  void BuildModel(BoardModel& model) const override;
  // An HSMC Default card (2 or 3) with an empty prefix is attached, and stored, with the
  // prefix "HSMC_"; the HSMC card takes the I/O standard of the chosen voltage.
  void AttachCards(BoardModel& model) override;
  bool WritesVhdl() const override { return Block().FileType != 0; }
  // The jumper warning when the HSMC voltage is not the default, then the request to add the
  // MIPI, DDR4 and HPS IP.
  std::vector<Message> Notices() const override;
};

}  // namespace brenvale
