// What the stacking layouts share: `alignOn`'s world bounds, or the error naming the layout when
// it has none, and whether an element takes part (its object active in the scene). Main thread only.
#pragma once

#include <optional>

#include "platform/engine/bounds.h"
#include "src/core/layout.h"

std::optional<engine::Bounds> LayoutReference(const Layout& layout);
// The element's world bounds when its object is active, else nothing.
std::optional<engine::Bounds> ShownElementBounds(const Layout::AlignItem& item);
