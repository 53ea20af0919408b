// `StretchImageByTextsBounds`: sizes a sliced sprite beside a label to half the label's text
// width plus a margin, and to the height it had when created plus a height margin. It updates
// when created, when activated and on every language change. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class StretchImageByTextsBounds : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> textMesh;
    engine::Ref<ui::SlicedSprite> sprite;
    float addToTextLength = 30.0f;
    float addToTextHeight = 0.0f;

    void UpdateElements();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId id, EventInfo* info);

    // The sprite's height when the component was created: the margin is added to it, not to the
    // height of the last update.
    float m_baseHeight = 0.0f;
};
