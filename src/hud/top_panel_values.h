// `TopPanelValues`: the battle's top panel; here its prolongation offer, shown with its gold price
// until the player buys it or the time for it passes, and its gold-rush section (the pot an own
// leader allowed to win it can take), set again when the own vehicle appears. One per battle
// scene; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
namespace engine {
class GameObject;
}
namespace ui {
class TextMesh;
}

class TopPanelValues : public engine::Behaviour {
public:
    // The live one, or null.
    static TopPanelValues* Instance();

    // Shows or hides the offer; nothing without a panel.
    static void ShowCriticalTime(bool shown, std::int32_t price);
    // Whether the offer is shown.
    static bool CriticalTime();
    std::int32_t OfferPrice() const { return offerPrice; }
    // The pot as a number on the gold-rush label; nothing without a panel or label.
    static void SetGoldRushAward(std::int32_t award);
    // Shows or hides the gold-rush section; nothing without a panel or section.
    static void SwitchGoldRush(bool on);

    engine::Ref<engine::GameObject> goldRushSection;
    engine::Ref<ui::TextMesh> goldRushAward;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);

    bool criticalTime = false;
    std::int32_t offerPrice = 0;
};
