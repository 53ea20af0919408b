// A chat answer of the game server ("ban", "messages" by room): it reads into its rooms or is
// refused as malformed, never more.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/friends/chat_models.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    const Json answer = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (answer.is_discarded()) return 0;
    try {
        const KR::Models::Chat chat(answer);
        for (const auto& [room, messages] : chat.Rooms) kr_fuzz::Check(messages != nullptr);
    } catch (const KR::Models::MalformedAnswer&) {
    }
    return 0;
}
