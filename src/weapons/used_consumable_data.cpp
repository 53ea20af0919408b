/*
 * Tells whether a used consumable is still to be shown, by real time, which slowing the game does
 * not stretch.
 */
#include "src/weapons/used_consumable_data.h"

#include "platform/engine/time.h"
#include "src/data/game_data.h"

bool UsedConsumableData::IsLive() const {
    return engine::Time::realtimeSinceStartup() <
           showingTime + static_cast<float>(GameData::tankIndicatorUsedConsumableShowingTime);
}
