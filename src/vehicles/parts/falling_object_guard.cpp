/*
 * Adds the validating component to the falling object and sets its kind straight after the add.
 */
#include "src/vehicles/parts/falling_object_guard.h"

#include "platform/engine/game_object.h"
#include "src/vehicles/parts/transform_validate.h"

void FallingObjectGuard::AddFallingObjectGuard(engine::GameObject& fallingObject) {
    fallingObject.AddComponent<TransformValidate>()->typeObjectValidate = TypeObjectValidate::FallingObject;
}
