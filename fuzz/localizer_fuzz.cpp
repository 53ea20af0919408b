// The server's text overrides (a JSON object of key and text), applied over loaded texts as the
// start does, then each text looked up with parameters for its "%%0" places. A refused document is
// an error the start reports; a crash is the fault.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/startup/localizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    Localizer::Load({});
    const Json overrides = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (overrides.is_discarded()) return 0;
    try {
        Localizer::ApplyServerLocalization(overrides);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string parameters[] = {"1", "two"};
    for (const auto& [key, text] : overrides.items()) {
        static_cast<void>(text);
        static_cast<void>(Localizer::GetText(key, parameters));
    }
    return 0;
}
