// `DrawnBounds`: the world box of a drawn component (a toolkit sprite or label, or an engine
// renderer), which the aligners and layouts line up; nothing for any other component or none.
// Main thread only.
#pragma once

#include <optional>

#include "platform/engine/bounds.h"

namespace engine {
class Component;
}

std::optional<engine::Bounds> DrawnBounds(const engine::Component* drawn);
