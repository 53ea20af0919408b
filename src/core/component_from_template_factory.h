// `ComponentFromTemplateFactory<T>`: makes pool items by instantiating one object template through
// the container (injected before anything in it wakes) and returning the new object's T. The new
// object is an inactive root, kept by the container's context, for its pool to activate. Held by
// its pool; main thread only.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"

template <class T>
class ComponentFromTemplateFactory {
public:
    ComponentFromTemplateFactory(std::shared_ptr<const engine::ObjectTemplate> template_, di::Context& container)
        : _container(&container), _template(std::move(template_)) {}

    // A shared_ptr that owns nothing: the engine owns the object. Throws std::runtime_error when
    // the template has no T.
    std::shared_ptr<T> Create() {
        engine::GameObject* holder = engine::GameObject::Create("Template Holder");
        holder->SetActive(false);
        engine::GameObject* made = engine::Instantiate(*_template, holder->transform());
        T* component = made != nullptr ? made->GetComponentInChildren<T>(true) : nullptr;
        if (component == nullptr) {
            engine::Object::DestroyImmediate(holder);
            throw std::runtime_error("The template " + _template->origin() + " has no wanted component");
        }
        _container->KeepObject(made);
        _container->InjectGameObject(*made);
        made->SetActive(false);
        made->transform()->SetParent(nullptr, false);
        engine::Object::DestroyImmediate(holder);
        return std::shared_ptr<T>(std::shared_ptr<T>(), component);
    }

private:
    di::Context* _container;
    std::shared_ptr<const engine::ObjectTemplate> _template;
};
