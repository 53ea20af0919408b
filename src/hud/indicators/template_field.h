// Whether an object template's root carries a component of a type with a given field set (present
// and not null), so a manager can tell from its item template alone which optional parts the items
// have, without making one.
#pragma once

#include <string_view>

namespace engine {
class ObjectTemplate;
}

bool TemplateSetsField(const engine::ObjectTemplate& original, std::string_view componentType, std::string_view field);
