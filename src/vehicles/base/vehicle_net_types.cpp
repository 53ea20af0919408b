#include "src/vehicles/base/vehicle_net_types.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/custom_types.h"
#include "src/vehicles/base/tank_data.h"

void VehicleNetTypes::Register() {
    net::CustomTypes::Register<TankData>(
        TankData::TYPE_CODE, &TankData::Serialize, [](std::span<const std::uint8_t> bytes) -> std::optional<TankData> {
            std::string error;
            std::optional<TankData> data = TankData::Deserialize(bytes, &error);
            if (!data) engine::Debug::LogError(fmt::format("TankData refused: {0}", error));
            return data;
        });
}
