// `ProgressBarQuantized`: a bar of whole units, `Position` filled out of `Size`, drawn as a filled
// and an empty run of tiled sprites (children "Filled" and "Empty") and kept centred: the layout is
// made for 10 units and shifts half a unit per unit fewer. Without either child it switches its
// object off. A component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/ui/sliced_sprite.h"

class ProgressBarQuantized : public engine::Behaviour {
public:
    // Kept at the middle of the bar.
    engine::Ref<engine::Transform> center;

    std::int32_t Position() const { return position; }
    void SetPosition(std::int32_t value);
    std::int32_t Size() const { return size; }
    void SetSize(std::int32_t value);
    ui::TiledSprite* EmptyPart() const { return emptyPart.Get(); }
    void SetEmptyPart(ui::TiledSprite* value) { emptyPart = value; }

    void Awake() override;

private:
    void Repaint();

    std::int32_t position = 0;
    std::int32_t size = 1;
    engine::Ref<ui::TiledSprite> filledPart;
    engine::Ref<ui::TiledSprite> emptyPart;
    engine::Vector3 filledSpriteSize;
    engine::Vector3 emptySpriteSize;
    engine::Vector3 startPos;
};
