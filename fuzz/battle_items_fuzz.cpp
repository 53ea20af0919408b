// A battle item's spawn event (event 4) as a peer sends it, live or from the room's cache, from any
// value decoded from the wire, with the item's payload ("data") read as the spawn reads it. A
// refusal names what failed; what reads must make an array that reads again; a crash is the fault.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/net/value_codec.h"
#include "src/battle/battle_items.h"
#include "src/battle_state/instantiation_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto content = net::DecodeValue(std::span(data, size));
    if (!content) return 0;
    BattleItems::Spawn spawn;
    std::string error;
    const bool read = BattleItems::Read(*content, spawn, error);
    kr_fuzz::Check(read || !error.empty());
    if (!read) return 0;
    error.clear();
    const auto payload = InstantiationDataBase::Parse<InstantiationDataConsumable>(spawn.data, &error);
    kr_fuzz::Check(payload != nullptr || !error.empty());
    if (payload != nullptr)
        kr_fuzz::Check(InstantiationDataBase::Parse<InstantiationDataConsumable>(payload->GetObjectArray()) != nullptr);
    return 0;
}
