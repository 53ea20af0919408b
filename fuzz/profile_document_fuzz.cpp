// The player's profile document as the server returns it ("data", "timestamp", "playerId").
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/data/profile_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    const Json profile = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (profile.is_discarded()) return 0;
    ProfileInfo::LoadDefaults();
    ProfileInfo::LoadProfile(profile);
    return 0;
}
