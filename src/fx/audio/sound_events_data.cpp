/*
 * Lists and searches an asset's sound events, handing out pointers into soundEventsItems, which
 * hold only while that vector is not resized or freed.
 */
#include "src/fx/audio/sound_events_data.h"

#include "platform/engine/component_registry.h"

KR_DATA_ASSET(SoundEventsData, KR_FIELD(selectionType), KR_FIELD(soundEventsItems));

std::vector<const SoundEventsItem*> SoundEventsData::ListEvents() const {
    std::vector<const SoundEventsItem*> list;
    list.reserve(soundEventsItems.size());
    for (const SoundEventsItem& item : soundEventsItems) list.push_back(&item);
    return list;
}

const SoundEventsItem* SoundEventsData::Item(Kroval::ObjectEnum objectTypes) const {
    for (const SoundEventsItem& item : soundEventsItems) {
        // One common bit is enough: an item for Vehicle_01 and Vehicle_03 (2 | 8 = 10) serves a
        // request for 8.
        if (Kroval::SharesKind(item.objectTypes, objectTypes)) return &item;
    }
    return nullptr;
}

bool SoundEventsData::isFilled() const {
    for (const SoundEventsItem& item : soundEventsItems) {
        if (item.isFilled()) return true;
    }
    return false;
}
