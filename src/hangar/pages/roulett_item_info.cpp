#include "src/hangar/pages/roulett_item_info.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/collection_extensions.h"
#include "src/data/options_receivers.h"

RoulettItemInfo::RoulettItemInfo(const Json& dict) : entity(dict) {
    if (!CollectionExtensions::Extract(dict, "sector", sector, true)) {
        engine::Debug::LogError(fmt::format("Hangar Roulett parsing errors!!! Sector  = {0}", sector));
    }
    CollectionExtensions::Extract(dict, "backColor", backColor, false);
}

namespace {

// The options arrive during start-up, before the wheel opens.
[[maybe_unused]] const bool kReceiving = [] {
    OptionsReceivers::Installed().roulettItem = [](const Json& element) { return std::make_shared<RoulettItemInfo>(element); };
    return true;
}();

}  // namespace
