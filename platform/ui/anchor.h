// The nine anchor points of the toolkit: where a text, a sliced sprite or a camera anchor sits
// relative to its origin or to the screen. A plain enum with its name table; any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/vector2.h"

namespace ui {

enum class Anchor : int32_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// "UpperLeft" ... "LowerRight"; empty for a value out of range.
std::string_view AnchorName(Anchor anchor);

// The anchor point inside a unit box: x 0 left .. 1 right, y 0 bottom .. 1 top.
engine::Vector2 AnchorFraction(Anchor anchor);

}  // namespace ui
