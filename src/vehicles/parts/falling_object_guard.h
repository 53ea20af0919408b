// `FallingObjectGuard`: the vehicles' answer to a falling tree's request for a position guard: a
// `TransformValidate` of kind `FallingObject` on the falling object. Installed by `LinksInstaller`;
// main thread only.
#pragma once

#include "src/fx/scenery/falling_object_validation.h"

class FallingObjectGuard : public FallingObjectValidation {
public:
    void AddFallingObjectGuard(engine::GameObject& fallingObject) override;
};
