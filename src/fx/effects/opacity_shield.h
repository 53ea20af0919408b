// `OpacityShield`: fades its renderer's own material's "_TintColor" from white to black in
// 1 / `speed` seconds from its start, and keeps it black. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/render/material.h"

class OpacityShield : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    float speed = 1.0f;
    engine::Color lerpedColor = engine::Color::white();

private:
    render::MaterialPtr mat;
    float startTime = 0.0f;
    float timeSpeed = 0.0f;
};
