// `FallingObjectValidation`: what a falling tree asks of the vehicles layer, whose position guard
// (`TransformValidate` of kind `FallingObject`) puts a body back when its position stops being a
// number. Installed through `UpwardLink`; without it the trunk falls unguarded. Main thread only.
#pragma once

namespace engine {
class GameObject;
}

class FallingObjectValidation {
public:
    virtual ~FallingObjectValidation() = default;
    // Adds the guard of a falling object to `fallingObject`.
    virtual void AddFallingObjectGuard(engine::GameObject& fallingObject) { (void)fallingObject; }
};
