// A generation in one call, for tests that ask nothing between the plan and its write.
#pragma once

#include "project/ProjectPlan.h"

namespace brenvale {

inline GenerationOutcome GenerateProject(const GenerationRequest& request) {
  return WriteProjectPlan(PlanProject(request));
}

}  // namespace brenvale
