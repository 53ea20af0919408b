/*
 * Builds a kit from one options object: the base constructor reads the common keys first, then the
 * icon, title key and rewards are added.
 */
#include "src/data/records/consumable_kit_info.h"

#include "platform/engine/debug.h"
#include "platform/engine/json.h"

ConsumableKitInfo::ConsumableKitInfo(const JsonPrefs& prefs)
    : EntityData(prefs), icon(prefs.ValueString("icon")), localizationKey(prefs.ValueString("localizationKey")) {
    // The first missing key logs one error and ends the check; reading goes on.
    for (const char* key : {"id", "position", "price", "icon", "localizationKey"}) {
        if (!prefs.Contains(key)) {
            engine::Debug::LogError("ConsumableKitInfo parsing errors!!!");
            break;
        }
    }
    const Json* list = prefs.Value("items");
    if (list == nullptr || !list->is_array()) return;
    for (const Json& element : *list) items.emplace_back(element);
}
