#include "src/hangar/pages/daily_bonus_info.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/collection_extensions.h"
#include "src/data/options_receivers.h"

DailyBonusInfo::DailyBonusInfo(const Json& dict) : entity(dict) {
    if (!CollectionExtensions::Extract(dict, "day", day, true)) {
        engine::Debug::LogError(fmt::format("Hangar DailyBonus parsing errors!!! day number  = {0}", day));
    }
    CollectionExtensions::Extract(dict, "backColor", backColor, false);
}

namespace {

// The options arrive during start-up, before the daily bonus page opens.
[[maybe_unused]] const bool kReceiving = [] {
    OptionsReceivers::Installed().dailyBonus = [](const Json& element) { return std::make_shared<DailyBonusInfo>(element); };
    return true;
}();

}  // namespace
