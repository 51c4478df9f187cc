/*
 * Copies a support module's text out of the program's resources, returning false when none exists.
 */
#include "generate/SupportModules.h"

#include "platform/Resources.h"

namespace brenvale {

bool SupportModuleText(const SupportModule& module, std::string* text) {
  const std::string_view* data = FindResource(module.resourceName);
  // On a missing resource, text is left untouched.
  if (!data) return false;
  *text = std::string(*data);
  return true;
}

}  // namespace brenvale
