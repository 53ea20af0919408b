/*
 * Dresses a card from its map entry and takes a tap on it towards the battle. `Initialize` stores
 * the entry, sets names and preview, and ends in `SetLocker`, which picks the playable or the
 * locked look and runs again when the language changes. `OnClick` repeats the same availability
 * check before `EnterMap` passes the matchmaker on inside a binding callback. `mapInfo` is null
 * until `Initialize` has stored one, and a card without it counts as not playable.
 */
#include "src/battle/map_selector_base.h"

#include <fmt/format.h>

#include "platform/di/binder.h"
#include "platform/di/installer.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_entry.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/map_id.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/startup/atlases_manager.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"

KR_COMPONENT(MapSelectorBase, KR_FIELD(mapNameLabels), KR_FIELD(locker), KR_FIELD(disablerScript),
             KR_FIELD(mapLevelWrapper), KR_FIELD(fuelRequiredWrapper), KR_FIELD(mapPreviewSprites),
             KR_FIELD(lblFuelRequired), KR_FIELD(lblMapAvailabilityLevel),
             KR_FIELD(setTo_lblMapAvailabilityLevel_OnlyMapLevel));

namespace {

// The titles whose battles may start through the consumables page: Zundrak, Lokmara, Ugrastan,
// Vyndral, Polvane, Dolquay, Quibbit, Corvell and Yorvath.
constexpr std::int32_t kConsumablesPageTitles = 1052991;

// The declared type picks the two-argument overload of `SetLocker`; subscribing and unsubscribing
// share this one pointer.
constexpr void (MapSelectorBase::*kLanguageChanged)(EventId, EventInfo*) = &MapSelectorBase::SetLocker;

}  // namespace

void MapSelectorBase::Inject(di::Injector& injector) {
    MapTile::Inject(injector);
    // Can stay null; `SetLocker` then leaves the depth of the click box's centre alone.
    mapSelection = injector.TryResolve<IMapSelection>();
}

void MapSelectorBase::Awake() {
    MapSelectorItem::Awake();
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, kLanguageChanged}, 3);
    m_listeningToLanguage = true;
}

// Both `Despawn` and `OnDestroy` come here; the flag lets only the first of them unsubscribe.
void MapSelectorBase::StopListeningToLanguage() {
    if (!m_listeningToLanguage) return;
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, kLanguageChanged});
    m_listeningToLanguage = false;
}

void MapSelectorBase::OnDestroy() { StopListeningToLanguage(); }

void MapSelectorBase::Despawn() {
    MapSelectorItem::Despawn();
    StopListeningToLanguage();
}

void MapSelectorBase::Initialize(std::span<const std::any> parameters) {
    if (!parameters.empty()) {
        // The cast needs the exact type: a `std::shared_ptr<const MapInfo>` would not match. The
        // pointer form yields null on a mismatch instead of throwing. The leading `::` is needed
        // because the method `MapInfo` hides the class name.
        if (const auto* info = std::any_cast<std::shared_ptr<::MapInfo>>(&parameters.front())) mapInfo = *info;
    }
    if (!mapInfo) {
        engine::Debug::LogError("MapSelectorBase.Initialize: the first parameter is no map entry");
        return;
    }
    const std::string name = EnumNames::Name(static_cast<MapId>(mapInfo->id));
    gameObject()->SetName(name);
    for (const engine::Ref<ui::TextMesh>& label : mapNameLabels) {
        ui::TextMesh* text = label.Get();
        if (text == nullptr) continue;
        text->gameObject()->SetName(name);
        auto* agent = text->gameObject()->GetComponent<LabelLocalizationAgent>();
        // Added only when missing, so initialising a card again does not stack a second agent on
        // the label.
        if (agent == nullptr) agent = text->gameObject()->AddComponent<LabelLocalizationAgent>();
        agent->LocalizeLabel();
    }
    // The random map's card keeps the sprites it already has, as does any card when the atlas is
    // not available.
    if (name != EnumNames::Name(MapId::random_map)) {
        const auto atlas = AtlasesManager::GetAtlasDataById(AtlasId::SplashScreens);
        for (const engine::Ref<ui::BaseSprite>& sprite : mapPreviewSprites) {
            if (sprite && atlas) sprite->SetSprite(atlas, "Map_Selection_" + name);
        }
    }
    SetLocker();
}

bool MapSelectorBase::IsPlayerLevelEnoughToPlayThisMap() const {
    return mapInfo && ProfileInfo::Level() >= mapInfo->mapLevel;
}

// The level check comes first because it also covers a null `mapInfo`, which the second operand
// dereferences.
bool MapSelectorBase::IsMapAvailableForPlay() const { return IsPlayerLevelEnoughToPlayThisMap() && mapInfo->isEnabled; }

void MapSelectorBase::SetLocker(EventId /*id*/, EventInfo* /*info*/) { SetLocker(); }

void MapSelectorBase::SetLocker() {
    // The language listener is active from `Awake`, so a change can arrive before the card has an
    // entry.
    if (!mapInfo) return;
    ui::ScrollableArea* area = mapSelection ? mapSelection->ScrollableArea() : nullptr;
    ui::HitBox* areaBox = area != nullptr ? area->gameObject()->GetComponent<ui::HitBox>() : nullptr;
    ui::HitBox* cardBox = UiItem() != nullptr ? UiItem()->hitBox() : nullptr;
    // Both boxes are made flat, so that the z of their centres alone decides which one lies in
    // front.
    if (areaBox != nullptr) areaBox->size.z = 0.0f;
    if (cardBox != nullptr) cardBox->size.z = 0.0f;

    const bool playable = IsMapAvailableForPlay();
    if (disablerScript) disablerScript->SetActivated(playable);
    if (locker) locker->SetActive(!playable);
    if (mapLevelWrapper) mapLevelWrapper->SetActive(!playable);
    if (fuelRequiredWrapper) fuelRequiredWrapper->SetActive(playable);
    if (playable) {
        if (lblFuelRequired) lblFuelRequired->SetText(std::to_string(mapInfo->fuelRequired));
    } else if (lblMapAvailabilityLevel) {
        const std::string level = std::to_string(mapInfo->mapLevel);
        // Tested before the level: a disabled map shows the "soon" text even to a player whose
        // level would be enough.
        if (!mapInfo->isEnabled) {
            lblMapAvailabilityLevel->SetText(Localizer::GetText("lblMapSoon"));
        } else if (setTo_lblMapAvailabilityLevel_OnlyMapLevel) {
            lblMapAvailabilityLevel->SetText(level);
        } else {
            lblMapAvailabilityLevel->SetText(Localizer::GetText("lblMapAvailabilityLevel", std::span(&level, 1)));
        }
    }
    // Playable cards lie in front of the scroll area's click box, locked ones behind it, where the
    // scroll area takes their touches.
    if (areaBox != nullptr && cardBox != nullptr) {
        // The box centre is relative to its card, so the card's own z is taken off. With the area
        // at z 10, its box centre at 0 and the card at 8, a playable card wants 5 and gets -3, a
        // locked one wants 15 and gets 7.
        const float shift = playable ? -kLockDepthShift : kLockDepthShift;
        const float wanted = area->transform()->position().z + areaBox->center.z + shift;
        cardBox->center.z = wanted - cardBox->transform()->position().z;
    }
}

void MapSelectorBase::OnClick() {
    // Besides ignoring taps on locked cards, this guarantees a non-null `mapInfo` for the lines
    // below.
    if (!IsMapAvailableForPlay()) return;
    ProfileInfo::lastMapId = mapInfo->id;
    EnterMap(mapInfo->id, matchMaker);
}

void MapSelectorBase::EnterMap(std::int32_t mapId, std::shared_ptr<IMatchMaker> handedOver) {
    // Captured by value: the callback shares ownership, so the matchmaker lives on even if the
    // card is despawned before the callback runs.
    di::ExtraBindings extraBindings = [handedOver](di::Context& context) {
        engine::Debug::Log(fmt::format("matchMaker.PreviousRoom in Callback: {0}",
                                       handedOver ? handedOver->PreviousRoom() : std::string()));
        // The condition limits the binding to `di::Installer` targets; other classes asking for an
        // `IMatchMaker` are not served by it.
        context.Bind<IMatchMaker>().FromInstance(handedOver).WhenInjectedInto<di::Installer>();
    };
    if (GameData::IsGame(static_cast<Game>(kConsumablesPageTitles)) && GameData::isConsumableEnabled) {
        AudioDispatcher::PlayClip(UIHangarSoundEnum::PageConsumableKit, false, false);
        ParamDict windowData;
        // The callback is moved into the page's parameters, so this branch must return before the
        // direct entry below, which moves it too.
        windowData.Add("mapId", mapId).Add("extraBindings", std::move(extraBindings));
        GUIPager::SetActivePage("ConsumablesPage", true, -1, std::move(windowData));
        return;
    }
    UpwardLink<BattleEntry>::Get().EnterBattle(mapId, std::move(extraBindings));
}
