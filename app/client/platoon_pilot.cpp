/*
 * Takes the map selection page to a friend's platoon or to a new one, one tap at a time. Update
 * runs the timers, chooses team battles first, then has NextCard pick the card the role needs now
 * and TapCard tap it and check whether the page reacted. A tap that only moved the strip is
 * repeated on a later call; one that entered sets m_entering, after which Update just waits.
 * Update returns false when it gives up, with the reason in m_failure. NoteRoom stands apart and
 * reports the platoon's count inside a room.
 */
#include "app/client/platoon_pilot.h"

#include <charconv>

#include <fmt/format.h>

#include "app/client/ui_tap.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/net/network.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/friends/create_platoon_map_selector_item.h"
#include "src/friends/friends_manager.h"
#include "src/friends/platoon_creation_map_selector_item.h"
#include "src/friends/platoon_map_selector_item.h"
#include "src/friends/platoon_settings.h"
#include "src/friends/room_platoon_players_counter.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/map_selection.h"

namespace client {
namespace {

// The mode buttons' order on the page: button i is mode i + 1.
constexpr std::size_t kTeamModeButton = static_cast<std::size_t>(GameData::GameMode::Team) - 1;

template <class Card>
Card* FirstCard(const MapSelection& selection) {
    // The first match in the page's order wins. An entry that gives null is passed over, as
    // dynamic_cast turns a null pointer into null.
    for (const engine::Ref<MapSelectorItem>& entry : selection.MapSelectors()) {
        if (auto* card = dynamic_cast<Card*>(entry.Get())) return card;
    }
    return nullptr;
}

// The tile counts somebody in the platoon's room.
bool ShowsPlayers(const PlatoonMapSelectorItem& tile) {
    if (!tile.playersCountWrapper || !tile.playersCountWrapper->activeSelf() || !tile.lblPlayersCount) return false;
    const std::string& text = tile.lblPlayersCount->text();
    int count = 0;
    // Reads the number at the start of the label: "2/10" gives 2, "0/10" gives 0 and so nobody,
    // and a text that starts with no number is an error and counts as nobody too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && count > 0;
}

}  // namespace

bool PlatoonPilot::Update(float realSeconds) {
    m_sinceTap += realSeconds;
    m_waited += realSeconds;
    // Checked before m_entering, so an entry that leads nowhere ends here as well. The 120 in both
    // texts is written by hand and has to change together with kPlatoonWait.
    if (m_waited >= kPlatoonWait) {
        m_failure = m_role == Role::Create ? "no platoon was created within 120 s" : "no friend's platoon was shown within 120 s";
        return false;
    }
    // One tap enters: a second could ask the server for a second platoon.
    if (m_entering || m_sinceTap < kTapDelay) return true;
    const auto* selection = engine::FindObjectOfType<MapSelection>();
    if (selection == nullptr) return true;
    if (GameData::Mode() != GameData::GameMode::Team) {
        const ui::ToggleButtonGroup* modes = selection->modeButtonGroup.Get();
        ui::ToggleButton* team = modes != nullptr && modes->ToggleBtns().size() > kTeamModeButton
                                     ? modes->ToggleBtns()[kTeamModeButton].Get()
                                     : nullptr;
        if (team == nullptr || !team->uiItem || !team->gameObject()->activeInHierarchy()) {
            m_failure = "the map selection offers no team battles";
            return false;
        }
        // Cards are looked for only on a later call, once the mode reads Team.
        TapFor(*team->uiItem, "team battles");
        return true;
    }
    // Asked only in creation mode, where the next tap would spend the price. A price not set, or
    // of 0, lets the tap go ahead.
    if (m_role == Role::Create && selection->PlatoonCreationMode() && PlatoonSettings::price &&
        PlatoonSettings::price->value != 0 && !PlatoonSettings::price->PlayerHasThisMoney()) {
        m_failure = "the player cannot pay the platoon's price";
        return false;
    }
    if (MapSelectorItem* card = NextCard()) TapCard(*card);
    return true;
}

// Creating takes two cards on separate calls: one that switches the page to creation mode, then a
// map's card there. Null means nothing can be tapped yet, and Update keeps waiting until its
// limit.
MapSelectorItem* PlatoonPilot::NextCard() const {
    const auto* selection = engine::FindObjectOfType<MapSelection>();
    if (selection == nullptr) return nullptr;
    if (m_role == Role::Join) {
        // Entered before its creator is in its room, the tile would open a second room of it.
        auto* tile = FirstCard<PlatoonMapSelectorItem>(*selection);
        return tile != nullptr && tile->Platoon() && ShowsPlayers(*tile) ? tile : nullptr;
    }
    if (selection->PlatoonCreationMode()) return FirstCard<PlatoonCreationMapSelectorItem>(*selection);
    return FriendsManager::HasAcceptedFriends() ? FirstCard<CreatePlatoonMapSelectorItem>(*selection) : nullptr;
}

void PlatoonPilot::TapCard(MapSelectorItem& card) {
    ui::UIItem* surface = card.UiItem();
    const auto* selection = engine::FindObjectOfType<MapSelection>();
    if (surface == nullptr || selection == nullptr) return;
    std::string what = "platoon creation mode";
    if (const auto* tile = dynamic_cast<const PlatoonMapSelectorItem*>(&card)) {
        what = fmt::format("entering platoon {0} of {1} on {2}", tile->Platoon()->ID(), tile->Platoon()->Player().NickName(),
                           tile->Platoon()->MapName());
    } else if (const auto* creation = dynamic_cast<const PlatoonCreationMapSelectorItem*>(&card)) {
        what = fmt::format("creating a platoon on map {0}", creation->MapInfo() ? creation->MapInfo()->id : -1);
    }
    const bool entry = dynamic_cast<const CreatePlatoonMapSelectorItem*>(&card) != nullptr;
    // Mode and page count are read before the tap, because the check after it compares against
    // them.
    const bool creating = selection->PlatoonCreationMode();
    const std::size_t pagesBefore = GUIPager::PagesHistory().size();
    m_sinceTap = 0.0f;
    Tap(*surface);
    // A tap on a card away from the strip's centre only brings it there. A tile that acted asked
    // for the next page (which may still be taking its data) or entered the battle.
    const HangarController* hangar = HangarController::Instance();
    // An entry card must have switched creation mode on, a card tapped in that mode must have
    // switched it off, and a friend's tile must have added a page, say from 3 to 4, or begun a
    // battle.
    const bool acted = entry      ? selection->PlatoonCreationMode()
                       : creating ? !selection->PlatoonCreationMode()
                                  : GUIPager::PagesHistory().size() > pagesBefore ||
                                        (hangar != nullptr && hangar->isBattleEntering);
    if (!acted) return;
    engine::Debug::Log("[Autopilot] platoon: " + what);
    // The entry card leaves this false, since the map's card is still to be tapped.
    m_entering = !entry;
}

void PlatoonPilot::TapFor(ui::UIItem& item, const std::string& what) {
    engine::Debug::Log("[Autopilot] platoon: " + what);
    m_sinceTap = 0.0f;
    Tap(item);
}

void PlatoonPilot::NoteRoom() {
    if (!net::Network::InRoom() || RoomPlatoonPlayersCounter::RoomPlatoonId() == 0) return;
    const std::int32_t count = RoomPlatoonPlayersCounter::RoomPlatoonCount();
    // Called repeatedly, it logs only a changed count.
    if (count == m_roomCount) return;
    m_roomCount = count;
    engine::Debug::Log(fmt::format("[Autopilot] platoon players {0}", count));
}

}  // namespace client
