// `UniAligner`: lines its elements (drawn components or toolkit layouts) up one after another along
// x (left to right) or y (top to bottom), each with its own gap before and after, and places the
// run at the start, the end or the centre of `alignOn`'s bounds. Elements whose object is inactive
// take no room. A component of the interface; the elements belong to their objects. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_layout.h"
#include "src/gui/containers/uni_aligner_base.h"

class UniAligner : public UniAlignerBase {
public:
    // For a vertical aligner `Left` is the top and `Right` the bottom.
    enum class Positions : int32_t { Left = 0, Center = 1, Right = 2 };

    struct UniAlignerItem : IAlignerItem {
        UniAlignerItem() = default;
        UniAlignerItem(engine::Component* renderer, float before, float after)
            : objectToAlign(renderer), paddingBefore(before), paddingAfter(after) {}
        UniAlignerItem(ui::UILayout* layout_, float before, float after)
            : layout(layout_), paddingBefore(before), paddingAfter(after) {}

        engine::GameObject* GetGameObject() const override;
        // World bounds of the renderer, else of the layout; empty with neither.
        engine::Bounds WorldBounds() const;

        // A drawn component (sprite or label).
        engine::Ref<engine::Component> objectToAlign;
        engine::Ref<ui::UILayout> layout;
        float paddingBefore = 0.0f;
        float paddingAfter = 0.0f;
    };

    // Set in the scene: a drawn component.
    engine::Ref<engine::Component> alignOn;
    Positions position = Positions::Left;
    bool isVertical = false;
    std::vector<UniAlignerItem> objectsToAlign;

    void Align() override;
    void AddItem(engine::Component* renderer, float paddingBefore, float paddingAfter, int position) override;
    void AddItem(ui::UILayout* layout, float paddingBefore, float paddingAfter, int position) override;
    std::vector<engine::GameObject*> GetItemsList() const override;
    bool IsVertical() const override { return isVertical; }
    void Clear() override;

private:
    bool Insert(UniAlignerItem item, int at);
    void SnapTo(float target, float boundsCoordinate, engine::GameObject& object) const;
};
