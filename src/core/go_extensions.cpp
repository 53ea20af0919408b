/*
 * Builds a path by walking from the object up to its root, putting each name in front of those
 * already gathered.
 */
#include "src/core/go_extensions.h"

#include "platform/engine/transform.h"

std::string GOExtensions::GetPath(const engine::GameObject& obj) {
    std::string path;
    for (const engine::Transform* t = obj.transform(); t != nullptr; t = t->parent()) path.insert(0, "/" + t->name());
    return path;
}

void GOExtensions::SetActive(std::span<engine::GameObject* const> objects, bool state) {
    for (engine::GameObject* obj : objects) obj->SetActive(state);
}
