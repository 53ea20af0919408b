#include "src/data/records/consumable_kit_info.h"

#include "platform/engine/debug.h"

ConsumableKitInfo::ConsumableKitInfo(const JsonPrefs& prefs)
    : EntityData(prefs), icon(prefs.ValueString("icon")), localizationKey(prefs.ValueString("localizationKey")) {
    for (const char* key : {"id", "position", "price", "icon", "localizationKey"}) {
        if (!prefs.Contains(key)) {
            engine::Debug::LogError("ConsumableKitInfo parsing errors!!!");
            break;
        }
    }
}
