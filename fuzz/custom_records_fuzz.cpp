// Values holding the battle's custom records (a vehicle's data, a bonus, a room's country, a network
// event), decoded as a client decodes them with every custom type registered: whatever decodes must
// encode to a value that decodes again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/net/value_codec.h"
#include "src/data/game_data.h"
#include "src/installers/links_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool registered = [] {
        kr_fuzz::QuietLog();
        LinksInstaller::Install();
        GameData::NetSerializersRegistration();
        return true;
    }();
    const auto value = net::DecodeValue(std::span(data, size));
    if (!value) return 0;
    kr_fuzz::Check(net::DecodeValue(net::EncodeValue(*value)).has_value());
    return 0;
}
