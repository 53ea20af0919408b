// `FuelBarManagerVY`: the Vyndral fuel gauge, a dial of twelve can sprites turned `angle` degrees
// apart, each shown while its unit is filled, and the fuel as a number. A component of the top
// panel; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/text_mesh.h"
#include "src/hangar/pages/fuel_bar_manager.h"
#include "src/hangar/pages/fuel_can_row.h"

class FuelBarManagerVY : public FuelBarManager {
public:
    float angle = 30.0f;
    engine::Ref<ui::TextMesh> lblCurFuel;
    std::string lblCurFuelFormatString = "{0}";

    std::vector<ui::BaseSprite*> GetFuelBonusBars() override { return ExtraFuelBars(); }
    std::vector<ui::BaseSprite*> ExtraFuelBars() const { return FuelCanRow::Extra(fuelBars); }
    const std::vector<engine::Ref<ui::BaseSprite>>& FuelBars() const { return fuelBars; }

protected:
    void Create() override;
    void Redraw() override;

private:
    std::vector<engine::Ref<ui::BaseSprite>> fuelBars;
};
