// `HangarSuperWeaponItem`: the consumables page's row of a super weapon, which lives for a time
// after purchase: the buy label shows the lifetime a purchase gives, `lblDuration` the time left of
// the one owned. Every second while shown it counts down; when the owned one runs out it removes
// the holding from the profile and asks the panels to take it out of the slots, once. A component
// of the row template; main thread only.
#pragma once

#include "src/hangar/hangar_consumable_item.h"

class HangarSuperWeaponItem : public HangarConsumableItem {
public:
    engine::Ref<ui::TextMesh> lblBuy;
    engine::Ref<ui::TextMesh> lblDuration;

    void UpdateElements() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateTimer();
    void OnTimerTick(EventId id, EventInfo* info);

    bool lastLifeState = false;
};
