// The server options document, read into the game data as the `/options/load` answer is: a
// refusal, or an error that the start-up catches and reports, is fine; a crash is not.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "platform/engine/runtime.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    static engine::Runtime runtime;
    static GameData* game = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    const Json options = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (options.is_discarded()) return 0;
    const Json answer = {{"options", options}};
    JsonPrefs prefs(&answer);
    prefs.BeginGroup("options");
    try {
        game->LoadServerOptions(prefs);
    } catch (const std::exception&) {
    }
    return 0;
}
