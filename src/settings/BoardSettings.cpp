/*
 * Looks fields up by name in the list that Fields() decodes anew on each call; the first
 * case-insensitive match wins, and Text and Number fall back to empty and 0.
 */
#include "settings/BoardSettings.h"

namespace brenvale {

std::optional<FieldValue> BoardSettings::Field(std::string_view name) const {
  for (FieldValue& field : Fields()) {
    if (EqualsIgnoringCase(field.name, name)) return std::move(field);
  }
  return std::nullopt;
}

std::string BoardSettings::Text(std::string_view name) const {
  const std::optional<FieldValue> field = Field(name);
  return field ? field->text : std::string();
}

int64_t BoardSettings::Number(std::string_view name) const {
  const std::optional<FieldValue> field = Field(name);
  return field ? field->number : 0;
}

}  // namespace brenvale
