/*
 * Hands the team country record to the custom type registry.
 */
#include "src/battle/room_country_info_net_type.h"

#include "platform/net/custom_types.h"
#include "src/battle/room_country_info.h"

void RoomCountryInfoNetType::Register() {
    net::CustomTypes::RegisterRecord<RoomCountryInfo>("RoomCountryInfo");
}
