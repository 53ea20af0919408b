/*
 * Copies a component's registered fields by writing them to JSON and reading them into the
 * destination. References travel beside the JSON as lists of external targets. The exact runtime
 * class decides both the registration and the match on the destination, so a base or derived class
 * does not count.
 */
#include "src/core/component_extensions.h"

#include <typeinfo>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/object_writer.h"

engine::Component* ComponentExtensions::CopyComponent(engine::GameObject& source, const engine::Component& component) {
    const engine::ComponentRegistry::ClassInfo* info = engine::ComponentRegistry::Find(typeid(component));
    // A class without `addTo` is refused even when the destination already has such a component.
    if (info == nullptr || !info->addTo) {
        engine::Debug::LogError(std::string("CopyComponent: ") + typeid(component).name() +
                                " is not a registered component");
        return nullptr;
    }
    engine::Component* destination = nullptr;
    // The first match wins; further components of the same class stay untouched.
    for (int i = 0; i < source.componentCount() && destination == nullptr; ++i) {
        engine::Component* candidate = source.GetComponentAt(i);
        if (typeid(*candidate) == typeid(component)) destination = candidate;
    }
    if (destination == nullptr) destination = info->addTo(source);
    // When `source` already holds `component`, the search can find that very component, and there
    // is nothing to copy.
    if (destination == &component) return destination;

    // Nothing is written as a tree, so every reference comes out external and resolves to its target.
    engine::ObjectWriter writer;
    const Json fields = engine::WriteFields(*info, &component, writer);
    engine::ObjectReader reader("CopyComponent " + info->name);
    // The reader must know the writer's ids for both objects and components before `ReadFields`
    // resolves them.
    for (const auto& external : writer.externalObjects()) reader.AddExternal(external.id, external.target);
    for (const auto& external : writer.externalComponents()) reader.AddExternal(external.id, external.target);
    engine::ReadFields(*info, destination, fields, reader);
    return destination;
}
