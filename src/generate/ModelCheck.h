// The model check: what a model must satisfy before any file of its project is written.
#pragma once

#include <string>

#include "model/BoardModel.h"

namespace brenvale {

// Why the model cannot make a sound project; empty when it can. Every pin name is a plain
// name or a bus member "BASE[n]"; every used pin has a valid HDL name of at most 128
// characters, an I/O standard of the table and a location of at most 128 characters; no two
// used pins share an FPGA location; and no two connectors give the top level the same port
// name (ignoring case, as HDL tools compare names).
std::string ModelProblem(const BoardModel& model);

}  // namespace brenvale
