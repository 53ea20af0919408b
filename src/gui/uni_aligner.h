// `UniAligner`: lays the children of its object out in a column from the top, each at the height
// of the item above it, and records the laid-out length. A component of a window; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class UniAligner : public engine::Behaviour {
public:
    // Gap between two items.
    float spacing = 0.0f;

    // Re-aligns the active children that are grid items (`IItem`).
    void Align();
    float Length() const { return m_length; }

private:
    float m_length = 0.0f;
};
