// The spawn messages a peer sends into a battle: a vehicle's spawn call (its arguments), a bot's and
// a bonus's spawn events, from any value decoded from the wire. A refusal names what failed; a
// crash is the fault. The battle's custom records are registered, so a record reads as one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/net/value_codec.h"
#include "src/battle/battle_net_types.h"
#include "src/battle/spawn_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool registered = [] {
        kr_fuzz::QuietLog();
        BattleNetTypes().Register();
        return true;
    }();
    const auto content = net::DecodeValue(std::span(data, size));
    if (!content) return 0;
    std::string error;
    if (const auto* args = content->Get<net::ObjectArray>()) {
        VehicleSpawnCall call;
        kr_fuzz::Check(SpawnMessages::ReadVehicleSpawn(*args, call, error) || !error.empty());
    }
    error.clear();
    BotSpawnEvent bot;
    kr_fuzz::Check(SpawnMessages::ReadBotSpawn(*content, bot, error) || !error.empty());
    error.clear();
    BonusSpawnEvent bonus;
    kr_fuzz::Check(SpawnMessages::ReadBonusSpawn(*content, bonus, error) || !error.empty());
    return 0;
}
