// `GizmoWrapper`: a development marker (a sphere of `size` in `color` at its object) that only an
// editor view would draw; the running client keeps its settings and draws nothing. A component.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"

class GizmoWrapper : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    float size = 1.0f;

    void SetColorAndSize(engine::Color newColor, float newSize) {
        color = newColor;
        size = newSize;
    }
};
