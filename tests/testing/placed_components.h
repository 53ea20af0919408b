// The components placed under a set of roots, by the name their class registered with the object
// format, so a placement test can hold a table of names as the content names them. Main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace kr_test {

// The name the component's class registered with the object format; empty for an unregistered one.
std::string RegisteredName(const engine::Component& component);

// Every component under `roots`, inactive objects too, by registered class name.
std::multimap<std::string, engine::Component*> PlacedComponents(const std::vector<engine::GameObject*>& roots);

// One row of a placement table: the class name and what a placed one must have set; the check
// gives what is missing, empty when nothing is.
struct Placement {
    std::string_view type;
    std::function<std::string(engine::Component&)> check;
};

// One line per row whose class is not placed or whose every placed one fails its check.
std::vector<std::string> MissingPlacements(const std::multimap<std::string, engine::Component*>& placed,
                                           const std::vector<Placement>& table);

}  // namespace kr_test
