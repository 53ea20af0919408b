// The content host's size manifest, read as the bundle downloader reads it: each bundle's listed
// size, summed into the download's estimate. Every size reads as a byte count, and the estimate
// never falls below what it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/startup/bundle_sizes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json sizes = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!sizes.is_object()) return 0;
    std::int64_t total = 0;
    for (const auto& [name, entry] : sizes.items()) {
        static_cast<void>(entry);
        const std::int64_t listed = BundleSizes::Listed(sizes, name);
        kr_fuzz::Check(listed >= 0);
        total = BundleSizes::Add(total, listed);
        kr_fuzz::Check(total >= listed);
    }
    return 0;
}
