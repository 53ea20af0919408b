/*
 * Builds a game object around its transform, finds active objects by name or path, and passes
 * creation, activation and attachment on to the Runtime. Find starts from the runtime's roots and
 * either searches each tree by name or resolves a path below a matching root. SetActive and Attach
 * use the Runtime without a null check, so they need one to be running.
 */
#include "platform/engine/game_object.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace {

// Depth-first, parent before children. An inactive object ends the search of its whole subtree.
GameObject* FindByName(Transform& transform, std::string_view name) {
    GameObject* object = transform.gameObject();
    if (!object->activeInHierarchy()) {
        return nullptr;
    }
    if (object->name() == name) {
        return object;
    }
    for (int i = 0; i < transform.childCount(); ++i) {
        if (GameObject* found = FindByName(*transform.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->m_gameObject = this;
    // The raw pointer is taken before ownership moves into the list; being pushed first is what
    // makes the transform component 0.
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Runtime* runtime = Runtime::Instance();
    if (runtime == nullptr) {
        Debug::LogError(fmt::format("Can't create '{0}': there is no runtime", name));
        return nullptr;
    }
    return runtime->CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view path) {
    Runtime* runtime = Runtime::Instance();
    if (runtime == nullptr || path.empty()) {
        return nullptr;
    }
    const bool fromRoot = path.front() == '/';
    if (fromRoot) {
        path.remove_prefix(1);
    }
    const size_t cut = path.find('/');
    if (cut == std::string_view::npos && !fromRoot) {
        for (Transform* root : runtime->roots()) {
            if (GameObject* found = FindByName(*root, path)) {
                return found;
            }
        }
        return nullptr;
    }
    // "Root/Child/Hand" splits into "Root" and "Child/Hand". "/Root" has no further slash once the
    // leading one is gone, so rest stays empty and the root itself is the match.
    const std::string_view first = path.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    // Several roots may share a name, so one whose path is missing or leads to an inactive object
    // doesn't end the search.
    for (Transform* root : runtime->roots()) {
        if (root->name() != first) {
            continue;
        }
        Transform* found = rest.empty() ? root : root->Find(rest);
        if (found != nullptr && found->gameObject()->activeInHierarchy()) {
            return found->gameObject();
        }
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError(fmt::format("A layer must be in 0..31; '{0}' keeps {1} instead of {2}", name(), m_layer, layer));
        return;
    }
    m_layer = layer;
}

void GameObject::SetActive(bool value) {
    if (m_activeSelf == value || IsDestroyed()) {
        return;
    }
    m_activeSelf = value;
    Runtime::Instance()->RefreshActivation(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t hookMask) {
    if (!component) {
        return nullptr;
    }
    return Runtime::Instance()->AttachComponent(*this, std::move(component), hookMask);
}

}  // namespace engine
