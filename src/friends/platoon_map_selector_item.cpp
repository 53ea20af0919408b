/*
 * Fills a pooled tile from a map entry and a platoon, then keeps its countdown current. Initialize
 * sets the texts and subscribes to the platoon's expiry, the timer tick refreshes the remaining
 * time while the tile is enabled, and the expiry despawns it. The flag wasSubscribedOnTimer
 * records whether an expiry subscription is open, so that each way out can drop it once.
 */
#include "src/friends/platoon_map_selector_item.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "src/battle/map_id.h"
#include "src/battle/platoon_match_maker.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/kroval_timer.h"
#include "src/core/shown_name.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"

KR_DERIVED_COMPONENT(PlatoonMapSelectorItem, PlayerCountMapSelector, KR_FIELD(creator), KR_FIELD(remainingTime));

namespace {

constexpr int kPlatoonMapSelectorItemEventPriority = 3;

}  // namespace

void PlatoonMapSelectorItem::Initialize(std::span<const std::any> parameters) {
    // The base gets the map entry alone. The min covers an empty span, for which first(1) would be
    // undefined.
    PlayerCountMapSelector::Initialize(parameters.first(std::min<std::size_t>(parameters.size(), 1)));
    // A reused tile still holds its last platoon; clearing it keeps that one from passing for the
    // new one when the parameter is missing or of another type.
    platoon.reset();
    if (parameters.size() > 1) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // leading :: is needed because the method Platoon() hides the class name here.
        if (const auto* given = std::any_cast<::Platoon>(&parameters[1])) platoon = *given;
    }
    const auto platoonMatchMaker = std::dynamic_pointer_cast<PlatoonMatchMaker>(matchMaker);
    if (!platoonMatchMaker || !platoon) {
        engine::Debug::LogError(fmt::format("platoonMatchMaker is null: {0}, platoon: {1}", gameObject()->name(),
                                            platoon ? platoon->ToString() : std::string("null")));
        return;
    }
    platoonMatchMaker->SetPlatoonThatCreatedThisRoom(PlatoonMatchMaker::Platoon{platoon->ID(), platoon->RoomLevel()});
    if (MapInfo()) gameObject()->SetName("Platoon " + EnumNames::Name(static_cast<MapId>(MapInfo()->id)));
    if (creator) creator->SetText(ShownName(platoon->Player().NickName()));
    // True skips the active check, since the tile may still be inactive while it is being set up.
    RefreshTime(true);
    // Drops a subscription left from an earlier Initialize, so the tile follows one expiry only.
    DropExpiry();
    KrovalTimer::Subscribe(platoon->ExpirationTime(), {this, &PlatoonMapSelectorItem::OnExpired}, false);
    wasSubscribedOnTimer = true;
}

void PlatoonMapSelectorItem::UpdateRoomStatus(bool showWaitingIndicator) {
    if (!matchMaker || !MapInfo()) return;
    std::int32_t count = 0;
    const auto room = matchMaker->SelectNewRoom(MapInfo()->id, false, count, 0);
    // When no room is found the previous room becomes the empty text.
    matchMaker->SetPreviousRoom(room.value_or(""));
    SetPlayersCount(count, showWaitingIndicator);
}

void PlatoonMapSelectorItem::OnEnable() {
    PlayerCountMapSelector::OnEnable();
    Dispatcher::Subscribe(EventId::TimerTick, {this, &PlatoonMapSelectorItem::OnTimerTick}, kPlatoonMapSelectorItemEventPriority);
}

void PlatoonMapSelectorItem::OnDisable() {
    Dispatcher::Unsubscribe(EventId::TimerTick, {this, &PlatoonMapSelectorItem::OnTimerTick});
    PlayerCountMapSelector::OnDisable();
}

void PlatoonMapSelectorItem::OnDestroy() {
    DropExpiry();
    PlayerCountMapSelector::OnDestroy();
}

void PlatoonMapSelectorItem::Despawn() {
    // Must happen before the tile returns to the pool, or the old platoon's expiry could despawn
    // it while it shows another one.
    DropExpiry();
    PlayerCountMapSelector::Despawn();
}

void PlatoonMapSelectorItem::OnTimerTick(EventId, EventInfo*) { RefreshTime(false); }

void PlatoonMapSelectorItem::RefreshTime(bool initial) {
    if (!initial && !gameObject()->activeInHierarchy()) {
        engine::Debug::LogError("returning in OnTimerTick");
        return;
    }
    if (!platoon || !remainingTime) return;
    // Whole seconds, rounded down: at 940.7 with an expiry of 1000 the text is made from 1000 -
    // 940 = 60.
    const auto now = static_cast<std::int64_t>(std::floor(GameData::CorrectedCurrentTimeStamp()));
    remainingTime->SetText(Clock::GetTimerString(platoon->ExpirationTime() - now, false));
}

void PlatoonMapSelectorItem::OnExpired() {
    // The subscription counts as spent once it fires; clearing the flag first makes the DropExpiry
    // inside Despawn do nothing.
    wasSubscribedOnTimer = false;
    Despawn();
}

void PlatoonMapSelectorItem::DropExpiry() {
    // Makes repeated calls harmless, for instance Despawn followed by OnDestroy.
    if (!wasSubscribedOnTimer) return;
    KrovalTimer::Unsubscribe({this, &PlatoonMapSelectorItem::OnExpired});
    wasSubscribedOnTimer = false;
}
