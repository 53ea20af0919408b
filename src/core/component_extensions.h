// Copying a component onto another object: the destination's component of the same class (added
// when it has none) takes the stored fields the class registered, references included, which keep
// pointing at the same targets. Stateless; main thread only.
#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class ComponentExtensions {
public:
    // `source` is the destination object (the callers' name). Null, with a logged error, for a class
    // that registered no stored fields.
    static engine::Component* CopyComponent(engine::GameObject& source, const engine::Component& component);
};
