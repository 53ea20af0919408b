// `VerticalLayout`: stacks its drawn elements in a column at the top, middle or bottom of
// `alignOn`'s bounds, the first element highest. An element's `paddingTop` is the space below it
// and its `paddingBottom` the space above it. Inactive elements take no room. Laid out by the
// `Layout` base and by its owner. A component of the interface; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "src/core/layout.h"

class VerticalLayout : public Layout {
public:
    enum class VerticalPositions : int32_t { Top = 0, Middle = 1, Bottom = 2 };

    struct VerticalAlignItem : AlignItem {
        float paddingTop = 0.0f;
        float paddingBottom = 0.0f;
    };

    VerticalPositions position = VerticalPositions::Top;
    std::vector<VerticalAlignItem> objectsToAlign;

    void Align() override;
    // Moves the drawn element along y so that its bottom edge lies at `snapPos`.
    void SnapTo(float snapPos, engine::Component* obj) override;
};
