// The sections of the server options that the subsystems above the game data read themselves, with
// every reader the program registers: each member handed to the reader of its key path, then every
// whole section. A reader's exception fails the options reading, which the start reports; a crash
// is the fault.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "src/core/json_prefs.h"
#include "src/data/options_sections.h"
#include "src/installers/links_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool installed = [] {
        kr_fuzz::QuietLog();
        LinksInstaller::Install();
        return true;
    }();
    const Json options = JsonText::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (options.is_discarded() || !options.is_object()) return 0;
    try {
        for (const auto& [section, value] : options.items()) {
            if (!value.is_object()) continue;
            for (const auto& [key, inner] : value.items()) OptionsSections::Hand(section + "/" + key, inner);
        }
        OptionsSections::HandSections(JsonPrefs(&options));
    } catch (const std::exception&) {
    }
    return 0;
}
