/*
 * Finds a standalone sound event's range through the shared FindRange and returns a copy, not a
 * pointer.
 */
#include "src/fx/audio/sound_event_data.h"

#include "platform/engine/component_registry.h"

KR_DATA_ASSET(SoundEventData, KR_FIELD(audioPrefab), KR_FIELD(clips), KR_FIELD(soundRanges));

std::optional<Kroval::Range::Range> SoundEventData::Item(SoundRangeEnum type) const {
    const SoundRange* range = FindRange(soundRanges, type);
    if (range == nullptr) return std::nullopt;
    return range->range;
}
