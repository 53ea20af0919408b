// `VehicleMarker`: the outline of a battle vehicle that the aiming switches on for the aimed
// target: its outline materials are added to the vehicle's renderers while it is marked. A
// component on the vehicle's object or a child; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/render/material.h"

class VehicleMarker : public engine::Behaviour {
public:
    bool IsMarked() const { return m_marked; }
    // Adds or removes the outline material on every renderer under the marker's object.
    void SetMarked(bool value);

    render::MaterialPtr outlineMaterial;

private:
    bool m_marked = false;
};
