// `FuelBarManager`: the fuel gauge of the hangar's top panel, drawn as three rows of tiled cans:
// the common cans of units 1 to 10, the two cans that only VIP players (or owners of vehicle 6)
// can fill, and the empty cans under them, as many as the tank holds. It redraws on every fuel and
// tank change. The title variants draw one sprite per can instead. A component of the top panel;
// main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;

namespace ui {
class BaseSprite;
class TiledSprite;
}  // namespace ui

class FuelBarManager : public engine::Behaviour {
public:
    static constexpr int kCommonCans = 10;
    static constexpr int kBonusCans = 2;

    // Set in the scene.
    engine::Ref<engine::GameObject> commonFuelCan;
    engine::Ref<engine::GameObject> vipFuelCan;
    engine::Ref<engine::GameObject> emptyFuelCan;
    float fuelCanHeight = 40.0f;
    float fuelCanWidth = 30.0f;
    engine::Color vipFuelCanEnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color vipFuelCanDisabledColor{1.0f, 1.0f, 1.0f, 0.3f};

    // Redraws the gauge; nothing while the gauge is not shown or lacks a can.
    virtual void UpdateFuelCans();
    // The cans that only VIP or vehicle 6 can fill.
    virtual std::vector<ui::BaseSprite*> GetFuelBonusBars();
    float GetNewXSize(int cans) const { return fuelCanWidth * static_cast<float>(cans); }

    // The VIP state or vehicle 6 gives the larger tank.
    static bool HasBonusTank();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The creation step: takes the cans' sprites and subscribes; the variants make their cans first.
    virtual void Create();
    virtual void Redraw();

    engine::Ref<ui::TiledSprite> vipFuelCanSprite;
    engine::Ref<ui::TiledSprite> commonFuelCanSprite;
    engine::Ref<ui::TiledSprite> emptyFuelCanSprite;

private:
    void OnFuelEvent(EventId, EventInfo*) { UpdateFuelCans(); }

    bool m_subscribed = false;
};
