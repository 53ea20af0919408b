// Small questions about scene objects: their path, whether they carry a component, and setting
// several active at once. Stateless; main thread only.
#pragma once

#include <span>
#include <string>

#include "platform/engine/game_object.h"

class GOExtensions {
public:
    // "/" and the names from the root down, joined by "/": /Root/Child/Obj.
    static std::string GetPath(const engine::GameObject& obj);
    // Every entry must exist.
    static void SetActive(std::span<engine::GameObject* const> objects, bool state);
    template <class T>
    static bool HasComponent(const engine::GameObject& obj) {
        return obj.GetComponent<T>() != nullptr;
    }
    template <class T>
    static bool HasComponentInParent(const engine::GameObject& obj) {
        return obj.GetComponentInParent<T>() != nullptr;
    }
};
