// `RoundBarVY`: the `Vyndral` marker on the circular bar that points toward the scene's sea-level
// reference (the object tagged "ForAltitudeFromSeaLevel"), as seen across the own aircraft's right
// and up axes, on a circle of radius 230. A component of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class RoundBarVY : public engine::Behaviour {
public:
    static constexpr float kRadius = 230.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> goForAltitudeFromSeaLevel;
};
