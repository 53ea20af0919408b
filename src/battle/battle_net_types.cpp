/*
 * Gathers the registration calls of four record types in one place.
 */
#include "src/battle/battle_net_types.h"

#include "src/battle/player_disconnect_info.h"
#include "src/battle/room_country_info_net_type.h"
#include "src/battle_state/net_type_codes.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_net_types.h"
#include "src/weapons/bonus_info.h"

// Each code is declared twice, in `NetTypeCodes` and in the record's class; a mismatch stops the
// build here.
static_assert(NetTypeCodes::TankData == TankData::TYPE_CODE);
static_assert(NetTypeCodes::BonusInfo == BonusInfo::TYPE_CODE);

void BattleNetTypes::Register() {
    VehicleNetTypes().Register();
    BonusInfo::RegisterNetType();
    Disconnect::PlayerDisconnectInfo::RegisterNetType();
    RoomCountryInfoNetType().Register();
}
