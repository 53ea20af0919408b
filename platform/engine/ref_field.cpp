/*
 * Parses and checks the stored form of a reference, and logs references that resolve to nothing;
 * finding the target is left to the field codec that calls both functions.
 */
#include "platform/engine/ref_field.h"

#include <fmt/format.h>

namespace engine {

bool ReadReferenceId(const Json& value, std::optional<int64_t>& id, FieldReadContext& context) {
  if (value.is_null()) {
    id.reset();
    return true;
  }
  const auto member = value.is_object() ? value.find("ref") : value.end();
  if (!value.is_object() || member == value.end() || !member->is_number_integer()) {
    context.Error(fmt::format("expected {{\"ref\": <id>}} or null, got {0}", JsonKindName(value)));
    return false;
  }
  // Without this check an unsigned id above INT64_MAX would turn negative in the conversion below:
  // 9223372036854775808 would read as -9223372036854775808.
  if (member->is_number_unsigned() && member->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    context.Error("reference id out of range");
    return false;
  }
  id = member->get<int64_t>();
  return true;
}

void DanglingReference(int64_t id, std::string_view kind, FieldReadContext& context) {
  context.Error(fmt::format("reference {0} is not {1} of this file; left null", id, kind));
}

}  // namespace engine
