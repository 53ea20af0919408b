// `ModuleShopItemCell`: one module button of the page "Armory": the installed vehicle's level of
// its `moduleType` and an arrow that marks a module still to upgrade, or the one on its way. The
// cells are placed with the page, not made from a template. Redraws on `VehiclesUpgradesReceived`,
// `VehicleInstalled`, `ModuleReceived` and on resuming from a pause. A component; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/data/records/module_type.h"
#include "src/gui/containers/shop_item_cell.h"

class EventInfo;

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

class ModuleShopItemCell : public ShopItemCell {
public:
    // Scene data.
    ModuleType moduleType = ModuleType::Cannon;
    engine::Ref<ui::BaseSprite> sprUpgradeArrow;
    engine::Ref<ui::TextMesh> lblLevel;
    bool changeUpgradeSpriteColorInsteadOfChangingSprite = false;
    engine::Color moduleIndicatorColor = engine::Color::white();
    engine::Color awaitedModuleIndicatorColor = engine::Color::white();

    std::string ButtonNamePrefix() const override { return "btnModule"; }
    // The catalogue's record of `moduleType`; null when it has none. Setting is ignored.
    EntityData* Data() const override;
    void SetData(EntityData*) override {}
    void Init(const std::vector<std::any>&) override {}
    void UpdateElements() override;

    // The installed vehicle's level of `moduleType`, 0 without its state.
    std::int32_t Level() const;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnUpgradesChanged(EventId id, EventInfo* info);
};
