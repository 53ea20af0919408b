// `SalesButton`: the hangar's sales button, there only while a sale is on. It counts down to the
// common end of the offers (not during the black-Friday sale, which shows its own sprite and has
// no end here), goes at that end, and opens "SpecialOffersPage" unless the right panel is being
// swiped. A component of the button in the hangar scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class SalesButton : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> sprBlackFriday;
    engine::Ref<ui::TextMesh> lblTimeLimitedSales;
    engine::Ref<ui::TextMesh> lblRemains;
    engine::Ref<engine::GameObject> remainsLayout;
    engine::Ref<ui::UIItem> cachedSalesButton;

    void Awake() override;
    void OnDestroy() override;

    void SalesEndHandler();
    void OnTimerTick(EventId id, EventInfo* info);
    void OnClick();

private:
    bool m_listensToClicks = false;
    bool m_listensToTicks = false;
};
