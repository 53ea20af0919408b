// `TankData`: the per-battle record of one vehicle and its player: who drives it, how it looks and
// its combat statistics, which the vehicle's statistic setters keep in range. Each vehicle holds
// its own; decoding always builds a new one. It travels as the custom network type 'T' (84) inside
// spawn messages and the joining player's first request. Wire form, every number big-endian,
// bools as int32 (only 1 reads true), strings as an int32 byte count then UTF-8 (at most 4 KiB):
//    0 playerId        4 playerLevel     8 playerName (4+n)   . country (4+n)
//    . maxArmor  armor  attack  rocketAttack          (int32 each)
//    . speed  rof  ircmRof                            (float32 each, finite)
//    . newbie  socialPlatform  regeneration  shield   (int32 each)
//    . takenDamageRatio (float32)   . socialUID (4+n)
//    . patternId  teamId  decalId  hideMyFlag  profileId  vip   (int32 each)
//    . clanName (4+n)
// 96 bytes with four empty strings. A record that does not read whole (truncated, a negative or
// oversized count, a float that is not finite, bytes after it) is refused whole. A plain value;
// main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/net/field_codec.h"
#include "platform/net/value.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/social_platform.h"

class TankData {
public:
    static constexpr std::uint8_t TYPE_CODE = 'T';
    static constexpr std::size_t kFixedBytes = 96;
    static constexpr std::int32_t kMaxStringBytes = 4096;

    TankData() = default;
    // Armour, damages, speed and rates of fire come from the hangar's values of the vehicle, the
    // integers truncated toward zero; a missing one throws std::invalid_argument. `playerId` stays 0.
    TankData(std::string playerName, std::int32_t playerLevel, std::string country, bool newbie,
             SocialPlatform socialPlatform, std::string socialUID, const VehicleInfo::Parameters& hangarParameters,
             std::int32_t patternId, std::int32_t decalId, std::int32_t teamId, bool hideMyFlag,
             std::int32_t profileId, bool vip, std::string clanName, std::int32_t regeneration, std::int32_t shield,
             float takenDamageRatio);

    // The wire order, which is not the declaration order.
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        s("playerId", m.playerId)("playerLevel", m.playerLevel)("playerName", m.playerName)("country", m.country);
        s("maxArmor", m.maxArmor)("armor", m.armor)("attack", m.attack)("rocketAttack", m.rocketAttack);
        s("speed", m.speed)("rof", m.rof)("ircmRof", m.ircmRof)("newbie", net::OneIsTrue(m.newbie));
        s("socialPlatform", net::EnumInt32(m.socialPlatform))("regeneration", m.regeneration)("shield", m.shield);
        s("takenDamageRatio", m.takenDamageRatio)("socialUID", m.socialUID)("patternId", m.patternId);
        s("teamId", m.teamId)("decalId", m.decalId)("hideMyFlag", net::OneIsTrue(m.hideMyFlag));
        s("profileId", m.profileId)("vip", net::OneIsTrue(m.vip))("clanName", m.clanName).End();
    }

    static net::ByteArray Serialize(const TankData& data);
    // Nothing when the bytes are no whole record; `error` then names the field that failed.
    static std::optional<TankData> Deserialize(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    std::int32_t playerId = 0;
    std::string playerName;
    std::int32_t playerLevel = 0;
    bool newbie = false;
    SocialPlatform socialPlatform = SocialPlatform::Undefined;
    std::string socialUID;
    std::string country;
    std::int32_t patternId = 0;
    std::int32_t decalId = 0;
    std::int32_t maxArmor = 0;
    std::int32_t armor = 0;
    std::int32_t attack = 0;
    std::int32_t rocketAttack = 0;
    float speed = 0.0f;
    float rof = 0.0f;
    float ircmRof = 0.0f;
    std::int32_t teamId = 0;
    bool hideMyFlag = false;
    std::int32_t profileId = 0;
    bool vip = false;
    std::string clanName;
    std::int32_t regeneration = 0;
    float takenDamageRatio = 0.0f;
    std::int32_t shield = 0;
};
