// `QuestsButton`: the hangar button that opens the quests page, with the page's badge (claimable
// rewards and new quests) as a number. A component of the main menu; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class Indicator;
namespace ui {
class UIItem;
}

class QuestsButton : public engine::Behaviour {
public:
    engine::Ref<Indicator> questsIndicator;

    // Below 1 hides the badge.
    void OnCompletedQuestsNumberUpdated(std::int32_t number);
    // Opens the quests page, unless the right panel is being swiped.
    void Clicked();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::UIItem> cachedButton;
};
