// The one generate call of every front end.
#pragma once

#include "project/GenerationRequest.h"

namespace brenvale {

// Validates the request (Validation.h), creates the project's folder, builds the model of the
// board's choices and writes the project. A refused request touches nothing.
GenerationOutcome GenerateProject(const GenerationRequest& request);

}  // namespace brenvale
