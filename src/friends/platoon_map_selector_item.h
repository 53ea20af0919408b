// `PlatoonMapSelectorItem`: the map strip's tile of one open platoon: its map, its creator and the
// time it has left on the Unix clock, and the player count of the platoon's room. A click enters
// that room through the tile's platoon matchmaker; at the platoon's expiry the tile goes back to
// its pool. Owned by its object, lent out by the pool; main thread only.
#pragma once

#include <optional>

#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/player_count_map_selector.h"
#include "src/core/event_id.h"
#include "src/friends/platoon.h"

class EventInfo;

class PlatoonMapSelectorItem : public PlayerCountMapSelector {
public:
    // Set in the template.
    engine::Ref<ui::TextMesh> creator;
    engine::Ref<ui::TextMesh> remainingTime;

    using PlayerCountMapSelector::Initialize;
    // The map entry, then the `Platoon`.
    void Initialize(std::span<const std::any> parameters) override;
    // As the base, for any vehicle group.
    void UpdateRoomStatus(bool showWaitingIndicator) override;
    const std::optional<::Platoon>& Platoon() const { return platoon; }

    void Despawn() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTimerTick(EventId id, EventInfo* info);
    void RefreshTime(bool initial);
    void OnExpired();
    void DropExpiry();

    std::optional<::Platoon> platoon;
    bool wasSubscribedOnTimer = false;
};
