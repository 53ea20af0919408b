#include "src/battle/room_country_info_net_type.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/custom_types.h"
#include "src/battle/room_country_info.h"

void RoomCountryInfoNetType::Register() {
    net::CustomTypes::Register<RoomCountryInfo>(
        RoomCountryInfo::TYPE_CODE,
        [](const RoomCountryInfo& info) {
            std::string error;
            net::ByteArray bytes = RoomCountryInfo::Serialize(info, &error);
            if (bytes.empty()) engine::Debug::LogError(fmt::format("RoomCountryInfo not written: {0}", error));
            return bytes;
        },
        [](std::span<const std::uint8_t> bytes) {
            std::string error;
            std::optional<RoomCountryInfo> info = RoomCountryInfo::Deserialize(bytes, &error);
            if (!info) engine::Debug::LogError(fmt::format("RoomCountryInfo refused: {0}", error));
            return info;
        });
}
