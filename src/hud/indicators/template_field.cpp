/*
 * Reads a template's JSON root to tell whether the first component of a given type sets a given
 * field.
 */
#include "src/hud/indicators/template_field.h"

#include <string>

#include "platform/engine/object_template.h"

bool TemplateSetsField(const engine::ObjectTemplate& original, std::string_view componentType, std::string_view field) {
    const auto components = original.root().find("components");
    if (components == original.root().end() || !components->is_array()) return false;
    for (const Json& component : *components) {
        if (!component.is_object() || component.value("type", std::string()) != componentType) continue;
        const auto fields = component.find("fields");
        // The first component of the type decides: without a fields object the answer is false,
        // even if a later one sets it.
        if (fields == component.end() || !fields->is_object()) return false;
        const auto value = fields->find(std::string(field));
        return value != fields->end() && !value->is_null();
    }
    return false;
}
