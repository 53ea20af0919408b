// The container's work on engine objects: a component added to a new object and injected before
// it wakes, a component looked up among a scene's objects, a template instantiated by path under
// a scene node, and the injection of every component of an object tree. Free functions used by
// `Binder` and `Context`; the objects belong to the engine. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ref.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace di {

class Context;

// Instantiates the template stored at a resource path under `parent` (null: a root) and gives the
// new object, or null when there is no such template. Filled by the scenes and resources code.
using TemplateInstantiator = std::function<engine::GameObject*(std::string_view path, engine::Transform* parent)>;

// Finds (or adds) the wanted component on an object; null when it has none.
using ComponentPicker = std::function<engine::Component*(engine::GameObject&)>;

namespace detail {

// A new object named `name`, or after the added component's class when empty; inactive while
// `add` runs and its components are injected, then active. Kept by `context` until it dies.
engine::Component* NewComponentOnNewObject(Context& context, std::string_view name, const ComponentPicker& add);

// The first component `pick` accepts in the scene of `context`, depth-first from its roots.
engine::Component* FindComponentInScene(Context& context, bool includeInactive, const ComponentPicker& pick);

// A new object from the template at `path`, injected and placed under `parent`, keeping its local
// placement; the component `pick` finds on it (children and inactive ones included).
engine::Component* NewComponentFromTemplate(Context& context, std::string_view path,
                                            const engine::Ref<engine::Transform>& parent, bool hasParent,
                                            const ComponentPicker& pick);

}  // namespace detail
}  // namespace di
