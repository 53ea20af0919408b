/*
 * Makes or finds components on engine objects for the container. Both ways of making one hold the
 * object inactive, by its own flag or by an inactive holder, and inject it before it can become
 * active. Scene lookups and templates share one depth-first search, in which the caller's picker
 * decides what counts as a match.
 */
#include "platform/di/scene_objects.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/di/context.h"
#include "platform/di/type_name.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"

namespace di::detail {
namespace {

engine::Component* FindUnder(engine::GameObject& object, bool includeInactive, const ComponentPicker& pick) {
    // An inactive object makes its whole subtree inactive in the hierarchy, so the children need
    // no look either.
    if (!includeInactive && !object.activeInHierarchy()) {
        return nullptr;
    }
    // The object comes before its children, so a match on a parent wins over one deeper down.
    if (engine::Component* found = pick(object)) {
        return found;
    }
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        if (engine::Component* found = FindUnder(*transform->GetChild(i)->gameObject(), includeInactive, pick)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::Component* NewComponentOnNewObject(Context& context, std::string_view name, const ComponentPicker& add) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name));
    context.KeepObject(object);
    // Inactive until injected, so the component's Awake already sees its dependencies.
    object->SetActive(false);
    engine::Component* component = add(*object);
    // `typeid` on the dereferenced pointer gives the component's actual class, so a `game::Door`
    // names its object "Door".
    if (name.empty()) {
        object->SetName(ShortTypeName(typeid(*component)));
    }
    context.InjectGameObject(*object);
    object->SetActive(true);
    return component;
}

engine::Component* FindComponentInScene(Context& context, bool includeInactive, const ComponentPicker& pick) {
    std::vector<engine::GameObject*> roots = context.SceneRoots();
    // A context that lists no roots of its own searches the roots of the running engine instead.
    if (roots.empty() && engine::Runtime::Instance() != nullptr) {
        for (engine::Transform* root : engine::Runtime::Instance()->roots()) {
            roots.push_back(root->gameObject());
        }
    }
    for (engine::GameObject* root : roots) {
        if (engine::Component* found = FindUnder(*root, includeInactive, pick)) {
            return found;
        }
    }
    return nullptr;
}

engine::Component* NewComponentFromTemplate(Context& context, std::string_view path,
                                            const engine::Ref<engine::Transform>& parent, bool hasParent,
                                            const ComponentPicker& pick) {
    // An empty reference alone could mean either no parent or a destroyed one; `hasParent` tells
    // them apart, so a lost parent throws instead of leaving the object at the root.
    if (hasParent && !parent) {
        throw ResolveError(fmt::format("The parent object for the template \"{0}\" is gone", path));
    }
    const TemplateInstantiator* instantiate = context.FindTemplateInstantiator();
    if (instantiate == nullptr) {
        throw ResolveError(fmt::format("No template instantiator to make \"{0}\"", path));
    }
    // Made under an inactive holder, so nothing in it wakes before it is injected.
    engine::GameObject* holder = engine::GameObject::Create("Template Holder");
    holder->SetActive(false);
    engine::GameObject* made = (*instantiate)(path, holder->transform());
    // Inactive objects must be included: the holder makes everything under it inactive in the
    // hierarchy, so a search without them would find nothing.
    engine::Component* component = made != nullptr ? FindUnder(*made, true, pick) : nullptr;
    if (component == nullptr) {
        engine::Object::DestroyImmediate(made);
        engine::Object::DestroyImmediate(holder);
        throw ResolveError(made == nullptr
                               ? fmt::format("No template at \"{0}\"", path)
                               : fmt::format("The template \"{0}\" has no wanted component", path));
    }
    context.InjectGameObject(*made);
    // Must come after the injection, since leaving the holder can wake the object, and before the
    // holder is destroyed, which would take its children along.
    made->transform()->SetParent(hasParent ? parent.Get() : nullptr, false);
    engine::Object::DestroyImmediate(holder);
    // Kept once in its place, where a root of the project context is marked to outlive scenes.
    context.KeepObject(made);
    return component;
}

}  // namespace di::detail
