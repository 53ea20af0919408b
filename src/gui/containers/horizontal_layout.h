// `HorizontalLayout`: stacks its drawn elements in a row, each with a padding on its left and
// right, at the left, centre or right of `alignOn`'s bounds. Inactive elements take no room. Laid
// out by the `Layout` base (first frame, enabling, language changes) and by its owner. A component
// of the interface; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "src/core/layout.h"

class HorizontalLayout : public Layout {
public:
    enum class HorizontalPositions : int32_t { Left = 0, Center = 1, Right = 2 };

    struct HorizontalAlignItem : AlignItem {
        float paddingLeft = 0.0f;
        float paddingRight = 0.0f;
    };

    HorizontalPositions position = HorizontalPositions::Left;
    std::vector<HorizontalAlignItem> objectsToAlign;

    void Align() override;
    // Moves the drawn element along x so that its left edge lies at `snapPos`.
    void SnapTo(float snapPos, engine::Component* obj) override;
};
