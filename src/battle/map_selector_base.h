// `MapSelectorBase`: the card of one map entry: its name, preview and fuel cost, or a lock with
// the level it needs. Entering a playable card records the map, hands the card's own matchmaker
// to the battle scene and goes to the consumables page or straight into the battle. Owned by its
// object, lent out by the pool; listens to `OnLanguageChange` from creation to destruction; main
// thread only.
#pragma once

#include <any>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/map_tile.h"
#include "src/core/event_id.h"
#include "src/gui/widgets/activated_up_down_button.h"

class EventInfo;
class IMapSelection;
class MapInfo;

class MapSelectorBase : public MapTile {
public:
    static constexpr std::int32_t kRandomMapId = 1000;
    static constexpr float kLockDepthShift = 5.0f;

    // ---- set on the card's template ----
    std::vector<engine::Ref<ui::TextMesh>> mapNameLabels;
    engine::Ref<engine::GameObject> locker;
    engine::Ref<ActivatedUpDownButton> disablerScript;
    engine::Ref<engine::GameObject> mapLevelWrapper;
    engine::Ref<engine::GameObject> fuelRequiredWrapper;
    std::vector<engine::Ref<ui::BaseSprite>> mapPreviewSprites;
    engine::Ref<ui::TextMesh> lblFuelRequired;
    engine::Ref<ui::TextMesh> lblMapAvailabilityLevel;
    bool setTo_lblMapAvailabilityLevel_OnlyMapLevel = false;

    using MapSelectorItem::Initialize;
    // The page's parameters; the first is the card's `std::shared_ptr<MapInfo>`.
    virtual void Initialize(std::span<const std::any> parameters);
    void Inject(di::Injector& injector) override;

    const std::shared_ptr<const ::MapInfo>& MapInfo() const { return mapInfo; }
    bool IsPlayerLevelEnoughToPlayThisMap() const;
    bool IsMapAvailableForPlay() const;
    // Shows the card as playable or locked.
    void SetLocker();
    void SetLocker(EventId id, EventInfo* info);

    // Enters the map when it can be played.
    void OnClick() override;
    // Into the battle on `mapId` with `handedOver` bound for the battle scene: through the
    // consumables page where the title has it on, else straight.
    static void EnterMap(std::int32_t mapId, std::shared_ptr<IMatchMaker> handedOver);
    void Despawn() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    IMapSelection* Selection() const { return mapSelection.get(); }

private:
    void StopListeningToLanguage();

    std::shared_ptr<const ::MapInfo> mapInfo;
    std::shared_ptr<IMapSelection> mapSelection;
    bool m_listeningToLanguage = false;
};
