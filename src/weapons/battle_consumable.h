// `BattleConsumable`: the battle slot of one consumable a vehicle carries, made for the vehicle from
// its catalogue record when the vehicle is set up. Owned by the vehicle; main thread only.
#pragma once

#include <memory>

class VehicleController;
class ConsumableInfo;

class BattleConsumable {
public:
    BattleConsumable(VehicleController& vehicle, std::shared_ptr<const ConsumableInfo> info)
        : m_vehicle(vehicle), m_info(std::move(info)) {}
    virtual ~BattleConsumable() = default;

    // Whether it could be used now.
    virtual bool Use() { return false; }

    const ConsumableInfo& Info() const { return *m_info; }
    VehicleController& Vehicle() const { return m_vehicle; }

private:
    VehicleController& m_vehicle;
    std::shared_ptr<const ConsumableInfo> m_info;
};
