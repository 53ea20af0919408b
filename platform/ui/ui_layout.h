// A layout of the toolkit: a box (`bMin`, `bMax`) in its object's local space that other widgets
// line up against and that containers stack. A reshape moves the two corners and announces the
// change with the moves of both. A behaviour; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/vector3.h"

namespace ui {

class UILayout : public engine::Behaviour {
public:
    engine::Vector3 bMin;
    engine::Vector3 bMax;
    // (move of the minimum corner, move of the maximum corner)
    engine::Event<engine::Vector3, engine::Vector3> OnReshape;

    engine::Vector3 GetMinBounds() const { return bMin; }
    engine::Vector3 GetMaxBounds() const { return bMax; }
    engine::Vector3 GetSize() const { return bMax - bMin; }
    void SetBounds(engine::Vector3 min, engine::Vector3 max) { Reshape(min - bMin, max - bMax); }
    // Moves the corners; the notice only when one of them moved.
    virtual void Reshape(engine::Vector3 dMin, engine::Vector3 dMax);
};

}  // namespace ui
