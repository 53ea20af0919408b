/*
 * Draws the row in full in `UpdateElements` and refreshes only the time left on each timer tick.
 * `lastLifeState` remembers whether the weapon was alive when the timer was last drawn. The expiry
 * is thus recognised as a change from alive to not alive, and a row that never owned one does
 * nothing.
 */
#include "src/hangar/hangar_super_weapon_item.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(HangarSuperWeaponItem, HangarConsumableItem, KR_FIELD(lblBuy), KR_FIELD(lblDuration));

void HangarSuperWeaponItem::Awake() {
    Dispatcher::Subscribe(EventId::TimerTick, {this, &HangarSuperWeaponItem::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
    HangarConsumableItem::Awake();
}

void HangarSuperWeaponItem::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TimerTick, {this, &HangarSuperWeaponItem::OnTimerTick});
    HangarConsumableItem::OnDestroy();
}

void HangarSuperWeaponItem::UpdateElements() {
    DrawCommon(true);
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(ConsumableId);
    // Without a record the label keeps its text, as no lifetime is known.
    if (ui::TextMesh* label = lblBuy.Get(); label != nullptr && info != nullptr) {
        label->SetText(fmt::format("{0} ({1})", Localizer::GetText("lblBuy"), Clock::GetTimerString(info->lifetime, true)));
    }
    UpdateTimer();
}

void HangarSuperWeaponItem::UpdateTimer() {
    lastLifeState = IsAlive();
    ui::TextMesh* label = lblDuration.Get();
    if (label == nullptr) return;
    if (!lastLifeState) {
        label->SetText("");
        return;
    }
    // `at` throws for a missing entry, so this line must stay behind the `IsAlive` result tested
    // above. The cast drops the fraction: 59.9 seconds left are drawn as 59.
    const double left = ProfileGarage::consumableInventory.at(ConsumableId)->deathTime - GameData::CurrentTimeStamp();
    label->SetText(Clock::GetTimerString(static_cast<std::int64_t>(left), true));
}

void HangarSuperWeaponItem::OnTimerTick(EventId, EventInfo*) {
    // A hidden row neither counts down nor handles an expiry here, and leaves `lastLifeState` as
    // it was.
    if (!gameObject()->activeInHierarchy()) return;
    if (IsAlive()) {
        UpdateTimer();
        return;
    }
    // Already false when the expiry was handled earlier or nothing was owned; without this test
    // the request below would go out on every tick.
    if (!lastLifeState) return;
    // Erased before the event is sent, so listeners that read the inventory while handling it no
    // longer find the expired weapon.
    ProfileGarage::consumableInventory.erase(ConsumableId);
    // The panel's answer redraws this row, which then records the expiry.
    lastLifeState = false;
    EventInfo_U request(net::ObjectArray{net::Value(ConsumableId), net::Value(false), net::Value(-1)});
    Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
}
