// Builds battle-interface trees for the HUD tests: objects made along "/"-separated paths under a
// root, so a component that looks its parts up by path finds them, and interface modules. Test-only;
// main thread.
#pragma once

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/gui/widgets/state_event_sender.h"

namespace kr_test {

// The object at `path` under `root`, made (with its missing parents) when absent.
inline engine::GameObject* At(engine::GameObject* root, std::string_view path) {
    engine::Transform* parent = root->transform();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        engine::Transform* child = parent->Find(name);
        if (child == nullptr) {
            engine::GameObject* made = engine::GameObject::Create(std::string(name));
            made->transform()->SetParent(parent, false);
            child = made->transform();
        }
        parent = child;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return parent->gameObject();
}

// An interface module of type `Module` on a new inactive object `name`, its wrapper the child
// "Wrapper"; the caller sets its fields and then activates the object.
template <class Module>
Module* MakeModule(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::GameObject* wrapper = At(object, "Wrapper");
    object->SetActive(false);
    auto* module = object->AddComponent<Module>();
    module->wrapper = wrapper->AddComponent<StateEventSender>();
    return module;
}

}  // namespace kr_test
