// `StretchImageByText`: sizes a sliced frame (the child "sprFrame") to the text of the label on
// its own object, plus margins, and keeps an optional hit box on the same side of the frame. It
// resizes before the first frame, on activation and whenever the label's text changes. A
// component of the label's object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "src/core/event_id.h"

class EventInfo;

namespace ui {
class HitBox;
class SlicedSprite;
class TextMesh;
}  // namespace ui

class StretchImageByText : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> textMesh;
    engine::Ref<ui::SlicedSprite> frame;
    float addToTextLength = 15.0f;
    float addToTextHeight = 15.0f;
    bool dontStretchHeight = false;
    engine::Ref<ui::HitBox> boxCollider;

    void StretchImage();
    void StretchImage(EventId id, EventInfo* info);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnTextChanged();
    void FitCollider();

    engine::Bounds m_colliderBounds;
    engine::Vector2 m_frameInitialSize;
};
