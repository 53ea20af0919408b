// The asset bundle reader, as a bundle arrives from the content host (the platform manifest bundle
// is read before any hash is known).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    static engine::Runtime runtime;
    const auto bundle =
        engine::AssetBundle::LoadFromMemory(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    // One bundle of a name may be open at a time.
    if (bundle) bundle->Unload(true);
    return 0;
}
