// The game server's battle answers: the start's "options" and the end's result, read as the battle
// report reads them. A crash or an escaping exception is the fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/server/battle_options.h"
#include "src/server/battle_result.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    const Json answer = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (answer.is_discarded()) return 0;
    Http::BattleOptions options;
    options.load(answer);
    Http::BattleResult result;
    result.load(answer);
    return 0;
}
