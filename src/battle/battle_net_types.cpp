#include "src/battle/battle_net_types.h"

#include "src/battle/player_disconnect_info.h"
#include "src/vehicles/base/vehicle_net_types.h"
#include "src/weapons/bonus_info.h"

void BattleNetTypes::Register() {
    VehicleNetTypes().Register();
    BonusInfo::RegisterNetType();
    Disconnect::PlayerDisconnectInfo::RegisterNetType();
}
