/*
 * Builds the reward from the whole object, then reads the day, whose failure is logged, and the
 * background, whose failure is ignored.
 */
#include "src/hangar/pages/daily_bonus_info.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/collection_extensions.h"

DailyBonusInfo::DailyBonusInfo(const Json& dict) : entity(dict) {
    if (!CollectionExtensions::Extract(dict, "day", day, true)) {
        engine::Debug::LogError(fmt::format("Hangar DailyBonus parsing errors!!! day number  = {0}", day));
    }
    CollectionExtensions::Extract(dict, "backColor", bgType, false);
}
