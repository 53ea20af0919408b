/*
 * Indexes the components found under a set of root objects by their registered name, then compares
 * that index with a table of expected placements and returns one line for each row that is not
 * met.
 */
#include "tests/testing/placed_components.h"

#include <typeinfo>

#include "platform/engine/component.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace kr_test {

namespace {

// Visits an object before its children, and the multimap keeps equal names in that order.
void Collect(engine::GameObject& object, std::multimap<std::string, engine::Component*>& out) {
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        // Components without a registered name are left out.
        if (std::string name = RegisteredName(*component); !name.empty()) out.emplace(std::move(name), component);
    }
    const engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) Collect(*transform->GetChild(i)->gameObject(), out);
}

}  // namespace

std::string RegisteredName(const engine::Component& component) {
    // On a reference to a polymorphic object typeid gives the actual class, not the base.
    const auto* info = engine::ComponentRegistry::Find(typeid(component));
    return info != nullptr ? info->name : std::string();
}

std::multimap<std::string, engine::Component*> PlacedComponents(const std::vector<engine::GameObject*>& roots) {
    std::multimap<std::string, engine::Component*> placed;
    for (engine::GameObject* root : roots) Collect(*root, placed);
    return placed;
}

std::vector<std::string> MissingPlacements(const std::multimap<std::string, engine::Component*>& placed,
                                           const std::vector<Placement>& table) {
    std::vector<std::string> missing;
    for (const Placement& row : table) {
        const auto [first, last] = placed.equal_range(std::string(row.type));
        if (first == last) {
            missing.push_back(std::string(row.type) + ": not placed");
            continue;
        }
        std::string why;
        for (auto it = first; it != last; ++it) {
            // An empty reason means the check passed, and a row without a check needs only
            // presence. One passing component satisfies the row; if all fail, the last one's
            // reason is reported.
            why = row.check ? row.check(*it->second) : std::string();
            if (why.empty()) break;
        }
        if (!why.empty()) missing.push_back(std::string(row.type) + ": " + why);
    }
    return missing;
}

}  // namespace kr_test
