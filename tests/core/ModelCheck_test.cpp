/*
 * ModelProblem checks a BoardModel and returns a text describing its first problem, or an empty
 * text when the model passes. The table test builds small models from pin lists through Model and
 * checks that each problem text contains an expected phrase. The second test builds a mixed model
 * by hand and checks the whole wording, which names both pins with their connectors and gives a
 * header pin by its number.
 */
#include "generate/ModelCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace brenvale {
namespace {

constexpr PinDirection kIn = PinDirection::Input;
constexpr PinDirection kOut = PinDirection::Output;
constexpr PinDirection kNone = PinDirection::None;
constexpr PinDirection kUnassigned = PinDirection::Unassigned;
// The standard a PinSpec gets when it names none.
constexpr IoStandard kStd = IoStandard::Lvcmos3V3;

// One pin of a test model; the connector field decides which connector the pin joins.
struct PinSpec {
  const char* connector;
  std::string name;
  std::string location;
  PinDirection direction;
  IoStandard standard = kStd;
};

// Consecutive pins of the same connector name go to one connector.
std::unique_ptr<BoardModel> Model(const std::vector<PinSpec>& pins) {
  auto model = std::make_unique<BoardModel>();
  for (const PinSpec& p : pins) {
    // A new connector starts when there is none yet or when the name differs from the last
    // connector's. So the names A, B, A would give three connectors, not two.
    if (model->ConnectorCount() == 0 ||
        model->ConnectorAt(model->ConnectorCount() - 1)->Name() != p.connector) {
      model->AddConnector(std::make_unique<Connector>(p.connector, "", ConnectorKind::OnBoard));
    }
    model->ConnectorAt(model->ConnectorCount() - 1)
        ->AddPin(std::make_unique<Pin>(p.name, p.location, p.direction, p.standard));
  }
  return model;
}

// An empty problem in a case means the model must pass. The find check still holds then, since an
// empty text is found at position 0 of any text.
TEST(ModelCheck, RefusesWhatWouldBreakTheProject) {
  struct Case {
    std::vector<PinSpec> pins;
    const char* problem;  // "" for a model that passes
  };
  // One character over the 128 allowed, as the expected phrase "at most 128" shows.
  const std::string longName(129, 'N');
  // A bus member needs a base name and exactly one non-negative decimal index in brackets; this is
  // checked even on unused pins. An empty name passes only for a kNone pin. Port names must be
  // valid identifiers and not keywords. Two used pins clash at one location, but not when one is
  // kNone or the location is empty. Names that differ only in case clash across connectors but
  // merge within one. A used or unassigned pin needs a standard inside the named table.
  const std::vector<Case> cases = {
      {{{"A", "KEY[0]", "E2", kIn}, {"A", "KEY[1]", "K3", kIn}}, ""},
      {{{"A", "D[x]", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "D]0[", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "D[0]x", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "[0]", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "D[-1]", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "D[1][2]", "E2", kIn}}, "neither a plain name nor a bus member"},
      {{{"A", "D[", "E2", kNone}}, "neither a plain name nor a bus member"},  // even unused
      {{{"A", "", "E2", kUnassigned}}, "has no signal name"},
      {{{"A", "", "E2", kNone}}, ""},
      {{{"A", "P 0", "E2", kIn}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", "9X", "E2", kIn}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", "wire", "E2", kIn}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", longName, "E2", kIn}}, "at most 128"},
      {{{"A", "X", std::string(129, 'L'), kIn}}, "location longer than 128"},
      {{{"A", "X", "E2", kIn}, {"B", "Y", "E2", kOut}}, "share the FPGA location E2"},
      {{{"A", "X", "E2", kIn}, {"B", "Y", "E2", kNone}}, ""},
      {{{"A", "X", "", kIn}, {"B", "Y", "", kOut}}, ""},
      {{{"A", "SW[0]", "E2", kIn}, {"B", "sw", "E3", kIn}}, "would both give the top level"},
      {{{"A", "SW", "E2", kIn}, {"A", "SW", "E3", kIn}}, ""},  // one connector: merged
      // A used pin needs an I/O standard with a name; an unused one is never written.
      {{{"A", "X", "E2", kIn, static_cast<IoStandard>(70)}}, "has the I/O standard 70"},
      {{{"A", "X", "E2", kOut, IoStandard::NoStandard}}, "has the I/O standard 71, which has no"},
      {{{"A", "X", "E2", kUnassigned, IoStandard::NoStandard}}, "has the I/O standard 71"},
      {{{"A", "X", "E2", kIn, static_cast<IoStandard>(-1)}}, "has the I/O standard -1"},
      {{{"A", "X", "E2", kNone, IoStandard::NoStandard}}, ""},
      {{{"A", "X", "E2", kIn, IoStandard::Std1V8}}, ""},
  };
  for (const Case& c : cases) {
    const std::string problem = ModelProblem(*Model(c.pins));
    // The first check compares emptiness: a case expects a pass exactly when its phrase is the
    // empty text.
    EXPECT_EQ(problem.empty(), *c.problem == '\0') << c.pins[0].name << ": " << problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

// The header's first slot is empty, so its pin is reported as "pin 2". The on-board KEY pin is
// named by its connector alone. The clash comes from "K" and "k" folding to the one port k.
TEST(ModelCheck, NamesThePinsAndTheirPlaces) {
  auto model = Model({{"KEY", "K", "E2", kIn}});
  auto header = std::make_unique<Connector>("GPIO_D", "", ConnectorKind::Gpio);
  header->SetHeaderNumber(HeaderNumber::Gpio0);
  header->AddPin(nullptr);
  header->AddPin(std::make_unique<Pin>("k", "E3", kIn, kStd));
  model->AddConnector(std::move(header));
  EXPECT_EQ(ModelProblem(*model),
            "the pins \"K\" of KEY and \"k\" of GPIO_D pin 2 would both give the top level the "
            "port k");
  // A model with no connectors has nothing to refuse.
  EXPECT_EQ(ModelProblem(BoardModel()), "");
}

}  // namespace
}  // namespace brenvale
