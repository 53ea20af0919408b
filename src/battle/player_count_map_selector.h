// `PlayerCountMapSelector`: a map card that shows the player count of the room its matchmaker
// would choose on its map for the installed vehicle, and keeps that room as the matchmaker's
// previous room. Owned by its object, lent out by the pool; main thread only.
#pragma once

#include "src/battle/i_match_makable.h"
#include "src/battle/map_selector_base.h"

class PlayerCountMapSelector : public MapSelectorBase, public IMatchMakable {
public:
    // ---- set on the card's template ----
    engine::Ref<engine::GameObject> playersCountWrapper;
    engine::Ref<ui::TextMesh> lblPlayersCount;
    engine::Ref<engine::GameObject> waitingIndicator;

    using MapSelectorBase::Initialize;
    // Binds the card, then hides the player count until the first room status.
    void Initialize(std::span<const std::any> parameters) override;
    void UpdateRoomStatus(bool showWaitingIndicator) override;

protected:
    // A map that cannot be played, or no room, shows no count; while waiting the count is empty.
    void SetPlayersCount(std::int32_t count, bool showWaitingIndicator);
};
