// The one generate call of every front end.
#pragma once

#include "project/GenerationRequest.h"

namespace brenvale {

// Plans the project and writes the plan (ProjectPlan.h): validates the request, builds the
// model of the board's choices once, composes the files, then replaces them in the project's
// folder all together, keeping the user's work. A refused request touches nothing.
GenerationOutcome GenerateProject(const GenerationRequest& request);

}  // namespace brenvale
