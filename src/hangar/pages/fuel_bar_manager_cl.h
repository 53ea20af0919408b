// `FuelBarManagerCL`: the Corvell fuel gauge, a row of twelve can sprites, each filled, empty or
// (the last two, without VIP or vehicle 6) disabled. A component of the top panel; main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/hangar/pages/fuel_bar_manager.h"
#include "src/hangar/pages/fuel_can_row.h"

class FuelBarManagerCL : public FuelBarManager {
public:
    float spaceBetweenCans = 0.0f;
    std::string emptyCanSpriteName = "fuel_empty";
    std::string filledCanSpriteName = "fuel_filled";
    std::string disabledCanSpriteName = "fuel_disabled";

    std::vector<ui::BaseSprite*> GetFuelBonusBars() override { return ExtraFuelBars(); }
    std::vector<ui::BaseSprite*> ExtraFuelBars() const { return FuelCanRow::Extra(fuelBars); }
    const std::vector<engine::Ref<ui::BaseSprite>>& FuelBars() const { return fuelBars; }

protected:
    void Create() override;
    void Redraw() override;

private:
    std::vector<engine::Ref<ui::BaseSprite>> fuelBars;
};
