/*
 * Builds the row of map cards for the current game mode and keeps it in step with level, mode and
 * platoon changes. `SetMapsList` is the full rebuild: it despawns the old cards, spawns new ones
 * from the pool in sorted order, adds the platoon cards and lays out the row. Platoon news takes a
 * shorter path that edits the existing row. `mapSelectors` holds the row in display order, while
 * `m_platoonEntries` and `platoonBattleMapSelector` mark which of its cards stand for platoons. A
 * card that despawns by itself is taken out through `OnItemDespawned`.
 */
#include "src/hangar/pages/map_selection.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <optional>

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/battle/map_id.h"
#include "src/battle/map_selector_base.h"
#include "src/battle/map_selector_item_pool.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/gui_controller.h"
#include "src/hangar/pages/pages_services.h"
#include "src/startup/label_localization_agent.h"

KR_COMPONENT(MapSelection, KR_FIELD(mapSelectorTemplate), KR_FIELD(randomMapSelectorTemplate),
             KR_FIELD(createPlatoonMapSelectorTemplate), KR_FIELD(platoonCreationMapSelectorTemplate),
             KR_FIELD(platoonMapSelectorTemplate), KR_FIELD(mapsContainer),
             KR_FIELD(firstFramePos), KR_FIELD(mapFramesOffset), KR_FIELD(scrollableArea), KR_FIELD(modeButtonGroup),
             KR_FIELD(teamBattleModeLabelLocalizationAgents));

namespace {

constexpr int kEventPriority = 3;
constexpr auto kRandomMap = static_cast<std::int32_t>(MapId::random_map);
// Zero-based index in the mode group of the button whose labels change with platoon creation mode.
constexpr std::size_t kTeamModeButton = 1;

}  // namespace

// The pool may be absent; the code that spawns cards tests for null first.
void MapSelection::Inject(di::Injector& injector) { mapSelectorItemPool = injector.TryResolve<MapSelectorItemPool>(); }

void MapSelection::Awake() {
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &MapSelection::OnHangarInit}, kEventPriority);
    Dispatcher::Subscribe(EventId::PlayerLevelChanged, {this, &MapSelection::OnPlayerLevelChanged}, kEventPriority);
    Dispatcher::Subscribe(EventId::GameModeChanged, {this, &MapSelection::OnGameModeChanged}, kEventPriority);
    if (ui::ToggleButtonGroup* modes = modeButtonGroup.Get()) modes->OnChange.Add({this, &MapSelection::OnGameModeSelect});
    UpwardLink<PagesServices>::Get().ListenToPlatoons({this, &MapSelection::PlatoonsDataChanged}, true);
    UpdateGameModeButtons();
}

// Mirrors `Awake` and also leaves the cards' despawn events, since pooled cards can outlive this
// page and would otherwise call into a destroyed object.
void MapSelection::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &MapSelection::OnHangarInit});
    Dispatcher::Unsubscribe(EventId::PlayerLevelChanged, {this, &MapSelection::OnPlayerLevelChanged});
    Dispatcher::Unsubscribe(EventId::GameModeChanged, {this, &MapSelection::OnGameModeChanged});
    if (ui::ToggleButtonGroup* modes = modeButtonGroup.Get()) modes->OnChange.Remove({this, &MapSelection::OnGameModeSelect});
    UpwardLink<PagesServices>::Get().ListenToPlatoons({this, &MapSelection::PlatoonsDataChanged}, false);
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) {
        if (item) item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
    }
}

void MapSelection::OnHangarInit(EventId, EventInfo*) {
    // From here on a level change may rebuild the list; earlier ones are ignored, as this first
    // build reads the level anyway.
    m_built = true;
    SetMapsList();
}

void MapSelection::OnPlayerLevelChanged(EventId, EventInfo*) {
    if (m_built) SetMapsList();
}

void MapSelection::SetMapsList() {
    // Works on a copy with the member already emptied, so nothing that runs during a despawn can
    // change the vector being walked.
    const std::vector<engine::Ref<MapSelectorItem>> old = mapSelectors;
    mapSelectors.clear();
    for (const engine::Ref<MapSelectorItem>& item : old) {
        if (!item) continue;
        try {
            // Detached before the despawn; otherwise each old card would come back through
            // `OnItemDespawned` and trigger a new layout. The catch keeps one failing card from
            // stopping the rest.
            item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
            item->Despawn();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("MapSelection: a card failed to despawn: ") + error.what());
        }
    }
    // Both pointed at cards just given back, which the pool may hand out again as something else,
    // so they are forgotten before any spawn.
    platoonBattleMapSelector = nullptr;
    m_platoonEntries.clear();
    if (!mapSelectorItemPool) {
        engine::Debug::LogError("MapSelection: no map card pool in the hangar context");
        return;
    }
    // In the server's list order (the catalogue goes by id); enabled maps first, then those open
    // at the player's level.
    std::vector<std::shared_ptr<MapInfo>> maps;
    for (const auto& [id, map] : GameData::allMapsDic) {
        if (map) maps.push_back(map);
    }
    // Stable sorts run from the weakest key to the strongest, so each keeps the earlier order
    // among equals. Take A (order 1, disabled, level reached), B (order 2, enabled, level too
    // high) and C (order 3, enabled, level reached): the passes give A B C, then A C B, then C B
    // A. Swapping the passes would change which key wins.
    std::ranges::stable_sort(maps, std::less{}, [](const auto& map) { return map->order; });
    std::ranges::stable_sort(maps, std::greater{}, [](const auto& map) { return map->IsAvailableByLevel(); });
    std::ranges::stable_sort(maps, std::greater{}, [](const auto& map) { return map->isEnabled; });
    const bool oneAvailable = GameData::availableMapsDic.size() == 1;
    engine::Transform* parent = mapsContainer ? mapsContainer->transform() : transform();
    for (const std::shared_ptr<MapInfo>& map : maps) {
        const bool random = map->id == kRandomMap;
        // The random card is left out when a single map is available and while a platoon is being
        // created.
        if (random && (oneAvailable || m_platoonCreationMode)) continue;
        const std::shared_ptr<engine::ObjectTemplate>& card = m_platoonCreationMode ? platoonCreationMapSelectorTemplate
                                                              : random             ? randomMapSelectorTemplate
                                                                                   : mapSelectorTemplate;
        if (!card) continue;
        auto* selector = dynamic_cast<MapSelectorBase*>(&mapSelectorItemPool->Spawn(card, parent));
        if (selector == nullptr) continue;
        // `Initialize` takes its arguments untyped; a plain map card gets the map alone, a platoon
        // card the map and its platoon.
        const std::any parameters[] = {map};
        selector->Initialize(parameters);
        mapSelectors.emplace_back(selector);
    }
    // The create-platoon card goes in before the open platoons, whose insert position is counted
    // on the row as it then stands.
    UpdateCreatePlatoonItemState();
    // False because the loop below subscribes every card in the row, these included; true would
    // attach the handler twice.
    UpdatePlatoonMapSelectionItems(false);
    // An empty row ends here, without a layout and without `mapsListReady`.
    if (mapSelectors.empty()) return;
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) item->OnDespawn.Add({this, &MapSelection::OnItemDespawned});
    Reposition();
    mapsListReady.Invoke();
}

// Places active cards side by side, then derives the scroll length and the toggle group from the
// same pass, so it has to run after a change to `mapSelectors`.
void MapSelection::Reposition() {
    const engine::Vector3 first = firstFramePos ? firstFramePos->localPosition() : engine::Vector3::zero();
    float n = 0.0f;
    std::optional<float> left;
    std::optional<float> right;
    std::vector<ui::ToggleButton*> toggles;
    for (const engine::Ref<MapSelectorItem>& item : mapSelectors) {
        if (!item) continue;
        if (!item->gameObject()->activeSelf()) {
            // A hidden card is parked at the first position and takes no slot, so the visible ones
            // close up without a gap.
            item->transform()->SetLocalPosition(first);
            continue;
        }
        // `n` counts placed cards, not list indices: with the first at 0 and an offset of 300, the
        // third visible card sits at 600 even if a hidden one precedes it.
        const float x = first.x + mapFramesOffset * n;
        item->transform()->SetLocalPosition({x, first.y, transform()->localPosition().z});
        n += 1.0f;
        if (const auto* box = item->GetComponent<ui::HitBox>()) {
            const float scale = item->transform()->localScale().x;
            // The extent grows with each hit box. Boxes 280 wide, centred, at scale 1 on cards at
            // 0, 300 and 600 span -140 to 740, which measures 880. Cards without a hit box add
            // nothing.
            left = std::min(left.value_or(x), x + (box->center.x - box->size.x * 0.5f) * scale);
            right = std::max(right.value_or(x), x + (box->center.x + box->size.x * 0.5f) * scale);
        }
        if (ui::ToggleButton* toggle = item->UiToggleButton()) toggles.push_back(toggle);
    }
    if (ui::ScrollableArea* area = scrollableArea.Get()) {
        // The cards as laid out, edge to edge, and half a screen so that the last can reach the centre.
        const float measured = left && right ? *right - *left : 0.0f;
        area->SetContentLength(measured + GUIController::halfScreenWidth);
    }
    // The group is given just the toggles of visible cards, in row order.
    if (auto* group = gameObject()->GetComponent<ui::ToggleButtonGroup>()) group->SetToggleBtns(toggles);
}

// Shows the buttons whose mode the server data allows. With no mode list, or an empty one, the
// buttons stay as they are.
void MapSelection::UpdateGameModeButtons() {
    ui::ToggleButtonGroup* modes = modeButtonGroup.Get();
    if (modes == nullptr || !GameData::gameModes || GameData::gameModes->empty()) return;
    const std::vector<GameData::GameMode>& allowed = *GameData::gameModes;
    int shown = 0;
    const std::vector<engine::Ref<ui::ToggleButton>>& buttons = modes->ToggleBtns();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto mode = static_cast<GameData::GameMode>(BtnIndexToGameMode(static_cast<std::int32_t>(i)));
        const bool show = std::ranges::find(allowed, mode) != allowed.end();
        if (buttons[i]) buttons[i]->gameObject()->SetActive(show);
        shown += show ? 1 : 0;
        if (!show || i != kTeamModeButton) continue;
        for (const engine::Ref<LabelLocalizationAgent>& label : teamBattleModeLabelLocalizationAgents) {
            if (!label) continue;
            // The key is set before `LocalizeLabel`, which turns it into the shown text.
            label->key = m_platoonCreationMode ? "lblTeamModePlatoon" : "lblTeamMode";
            label->LocalizeLabel();
        }
    }
    // The whole group is hidden unless there are at least two modes to choose from.
    modes->gameObject()->SetActive(shown > 1);
}

void MapSelection::OnGameModeSelect(ui::ToggleButtonGroup* group) {
    const auto mode = static_cast<GameData::GameMode>(BtnIndexToGameMode(group->SelectedIndex()));
    // Picking the mode already in force changes nothing, so a selection that merely follows the
    // game mode does not set it again.
    if (mode != GameData::Mode()) GameData::SetMode(mode);
}

void MapSelection::OnGameModeChanged(EventId, EventInfo*) {
    // Platoon creation belongs to team mode, so any other mode ends it. This comes first so that
    // the labels and cards below are made for the new state.
    if (GameData::Mode() != GameData::GameMode::Team) SetPlatoonCreationMode(false);
    if (ui::ToggleButtonGroup* modes = modeButtonGroup.Get()) {
        // Button indices run one below the mode values: mode 2 selects button 1. The clamp sends
        // mode 0 to button 0 instead of -1.
        modes->SetSelectedIndex(std::max(0, static_cast<std::int32_t>(GameData::Mode()) - 1));
    }
    UpdateGameModeButtons();
    SetMapsList();
}

void MapSelection::OnItemDespawned(MapSelectorItem* item) {
    // The card returns to the pool and may be spawned again, so the handler must not stay on it.
    item->OnDespawn.Remove({this, &MapSelection::OnItemDespawned});
    // Removed from both lists by identity; an entry left behind would make a reused card pass for
    // a platoon card.
    std::erase_if(mapSelectors, [item](const engine::Ref<MapSelectorItem>& entry) { return entry.Get() == item; });
    std::erase_if(m_platoonEntries, [item](const engine::Ref<MapSelectorItem>& entry) { return entry.Get() == item; });
    Reposition();
}

void MapSelection::SetPlatoonCreationMode(bool on) {
    // Setting the current value again costs nothing; a real change rebuilds the row, because this
    // mode uses another card template.
    if (on == m_platoonCreationMode) return;
    m_platoonCreationMode = on;
    UpdateGameModeButtons();
    SetMapsList();
}

bool MapSelection::IsPlatoonEntry(const MapSelectorItem* item) const {
    return item != nullptr && std::ranges::any_of(m_platoonEntries, [item](const auto& entry) { return entry.Get() == item; });
}

// Adds or removes the single card that offers to create a platoon. It is wanted in team mode while
// the player has no platoon, and the tests on the row and the existing card keep it from being
// alone or doubled.
void MapSelection::UpdateCreatePlatoonItemState() {
    const PagesServices& services = UpwardLink<PagesServices>::Get();
    const bool team = GameData::Mode() == GameData::GameMode::Team;
    const bool mine = services.HasMyPlatoons();
    engine::Transform* parent = mapsContainer ? mapsContainer->transform() : transform();
    if (services.PlatoonsEnabled() && !mine && !m_platoonCreationMode && !mapSelectors.empty() && team &&
        !platoonBattleMapSelector && createPlatoonMapSelectorTemplate && mapSelectorItemPool) {
        MapSelectorItem& entry = mapSelectorItemPool->Spawn(createPlatoonMapSelectorTemplate, parent);
        platoonBattleMapSelector = &entry;
        const auto* first = dynamic_cast<const MapSelectorBase*>(mapSelectors.front().Get());
        const bool randomFirst = first != nullptr && first->MapInfo() && first->MapInfo()->id == kRandomMap;
        // Goes on top, or second when the random map card leads the row.
        mapSelectors.insert(mapSelectors.begin() + (randomFirst ? 1 : 0), engine::Ref<MapSelectorItem>(&entry));
    }
    // In team mode without an own platoon the card stays; in every other case the code below takes
    // it away.
    if (team && !mine) return;
    if (MapSelectorItem* entry = platoonBattleMapSelector.Get()) {
        // Taken out of the row and forgotten before the despawn, so a despawn callback no longer
        // finds it here.
        std::erase_if(mapSelectors, [entry](const auto& item) { return item.Get() == entry; });
        platoonBattleMapSelector = nullptr;
        entry->Despawn();
        Reposition();
    }
}

// Puts open platoons into the row as one block, refilling cards already there before spawning
// more. `subscribeToOnDespawnEvent` is true when the row is already subscribed and new cards must
// be attached one by one.
void MapSelection::UpdatePlatoonMapSelectionItems(bool subscribeToOnDespawnEvent) {
    const std::vector<PagesServices::OpenPlatoon> platoons = UpwardLink<PagesServices>::Get().OpenPlatoons();
    if (platoons.empty() || m_platoonCreationMode || GameData::Mode() != GameData::GameMode::Team) return;
    if (mapSelectors.empty() || !mapSelectorItemPool) return;
    std::size_t position = 0;
    const auto firstEntry = std::ranges::find_if(mapSelectors, [this](const auto& item) { return IsPlatoonEntry(item.Get()); });
    if (firstEntry != mapSelectors.end()) {
        // An existing block keeps its place, and its cards are reused from its first one on.
        position = static_cast<std::size_t>(firstEntry - mapSelectors.begin());
    } else {
        // Back from the last entry to the second: after the last playable map, else on top.
        for (std::size_t i = mapSelectors.size() - 1; i >= 1; --i) {
            const auto* card = dynamic_cast<const MapSelectorBase*>(mapSelectors[i].Get());
            if (card != nullptr && card->MapInfo() && card->MapInfo()->isEnabled && card->MapInfo()->IsAvailableByLevel()) {
                position = i + 1;
                break;
            }
        }
    }
    // Whole seconds, rounded down: at 100.9 a platoon expiring at 100 still shows, and at 101 it
    // is skipped.
    const auto now = static_cast<std::int64_t>(std::floor(GameData::CorrectedCurrentTimeStamp()));
    engine::Transform* parent = mapsContainer ? mapsContainer->transform() : transform();
    for (const PagesServices::OpenPlatoon& platoon : platoons) {
        if (platoon.expirationTime < now || platoon.mapId < 0) continue;
        const auto map = GameData::allMapsDic.find(platoon.mapId);
        if (map == GameData::allMapsDic.end() || !map->second) continue;
        // Reuse is decided slot by slot: once the position passes the existing block, the
        // remaining platoons get new cards inserted there.
        const bool reused = position < mapSelectors.size() && IsPlatoonEntry(mapSelectors[position].Get());
        MapSelectorItem* entry = nullptr;
        if (reused) {
            entry = mapSelectors[position].Get();
        } else if (platoonMapSelectorTemplate) {
            entry = &mapSelectorItemPool->Spawn(platoonMapSelectorTemplate, parent);
        }
        auto* card = dynamic_cast<MapSelectorBase*>(entry);
        if (card == nullptr) continue;
        const std::any parameters[] = {map->second, platoon.platoon};
        card->Initialize(parameters);
        if (!reused) {
            if (subscribeToOnDespawnEvent) card->OnDespawn.Add({this, &MapSelection::OnItemDespawned});
            mapSelectors.insert(mapSelectors.begin() + static_cast<std::ptrdiff_t>(position), engine::Ref<MapSelectorItem>(card));
            // Recorded so that the next update recognises the card as a platoon's and reuses it.
            m_platoonEntries.emplace_back(card);
        }
        // Moves on only for a platoon that got a card, so skipped ones leave no hole and the cards
        // keep the order of the platoon list.
        ++position;
    }
    Reposition();
}

void MapSelection::PlatoonsDataChanged() {
    // The create card is settled first, since adding or removing it shifts the positions the
    // platoon block is counted from.
    UpdateCreatePlatoonItemState();
    UpdatePlatoonMapSelectionItems(true);
}
