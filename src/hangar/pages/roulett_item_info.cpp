/*
 * Builds one wheel sector's data from JSON; a sector number that cannot be extracted is logged and
 * the object is still built.
 */
#include "src/hangar/pages/roulett_item_info.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/collection_extensions.h"

RoulettItemInfo::RoulettItemInfo(const Json& dict) : entity(dict) {
    if (!CollectionExtensions::Extract(dict, "sector", sector, true)) {
        engine::Debug::LogError(fmt::format("Hangar Roulett parsing errors!!! Sector  = {0}", sector));
    }
    CollectionExtensions::Extract(dict, "backColor", bgType, false);
}
