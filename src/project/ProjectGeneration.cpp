#include "project/ProjectGeneration.h"

#include "project/ProjectPlan.h"

namespace brenvale {

GenerationOutcome GenerateProject(const GenerationRequest& request) {
  return WriteProjectPlan(PlanProject(request));
}

}  // namespace brenvale
