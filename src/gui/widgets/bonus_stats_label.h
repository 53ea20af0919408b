// `BonusStatsLabel`: a label of bonus lines that knows the height of one line in its font, so its
// owner can space what stands beside the lines. The height is measured when created, on every
// language change (the font may change with it) and when asked by `OnEnabled`. A component of
// the label's object; main thread only.
#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

namespace ui {
class TextMesh;
}

class BonusStatsLabel : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> lblBonusStats;
    float textLineInterval = 0.0f;

    float GetStringHeight() const { return textLineInterval; }
    void SetText(std::string_view text);
    // Measures the line again; not run by activation.
    void OnEnabled();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId id, EventInfo* info);
};
