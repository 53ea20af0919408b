/*
 * Selects one purpose from a sound collection and narrows its events to those that fit. Replace
 * looks up the purpose and fills listEvents, and Auto then removes entries from that list in
 * place. Call Reset before narrowing by new criteria, or Auto sees only what the last call left.
 */
#include "src/fx/audio/sound_events_kit.h"

#include <algorithm>
#include <span>

#include "src/core/collection_extensions.h"
#include "src/fx/audio/sound_events_data.h"
#include "src/fx/audio/sounds_collection_data.h"

SoundEventsKit::SoundEventsKit(const SoundsCollectionData* soundsCD, SoundsCollectionEnum type) : soundsCD(soundsCD) {
    Replace(type);
}

SoundEventsKit& SoundEventsKit::Replace(SoundsCollectionEnum type) {
    soundsCollectionItem = soundsCD != nullptr ? soundsCD->Item(type) : nullptr;
    // Without an item isFilled reports false, while the type, events and list keep their earlier
    // values.
    if (soundsCollectionItem == nullptr) return *this;
    soundsCollectionType = soundsCollectionItem->soundType;
    soundEvents = soundsCollectionItem->soundEvents;
    return Reset();
}

SoundEventsKit& SoundEventsKit::Reset() {
    if (soundEvents != nullptr) listEvents = soundEvents->ListEvents();
    return *this;
}

// The pointer is taken by value because callers may pass an element of listEvents, which clear
// destroys.
void SoundEventsKit::KeepOnly(const SoundEventsItem* item) {
    listEvents.clear();
    listEvents.push_back(item);
}

SoundEventsKit& SoundEventsKit::Auto(SoundEventsEnum size, Kroval::ObjectEnum objectType, float distance) {
    if (soundEvents == nullptr) {
        listEvents.clear();
        return *this;
    }
    // The random draw and front() below need at least one entry.
    if (listEvents.empty()) return *this;
    const auto drop = [this](auto&& unwanted) {
        listEvents.erase(std::remove_if(listEvents.begin(), listEvents.end(), unwanted), listEvents.end());
    };
    switch (soundEvents->selectionType) {
        case SoundEventsSelectionEnum::EventType:
            drop([size](const SoundEventsItem* item) { return item->soundEventsType != size; });
            break;
        case SoundEventsSelectionEnum::ObjectType:
            drop([objectType](const SoundEventsItem* item) { return !Kroval::SharesKind(item->objectTypes, objectType); });
            break;
        case SoundEventsSelectionEnum::Distance:
            drop([this, distance](const SoundEventsItem* item) {
                const SoundRange* range = item->Item(SoundRangeEnum::Distance);
                // An item without a Distance range is dropped, whatever the distance.
                return item->soundEventsType != soundEventsType || range == nullptr || !range->range.IsInRange(distance);
            });
            break;
        case SoundEventsSelectionEnum::Random:
            KeepOnly(CollectionExtensions::GetRandomItem(std::span<const SoundEventsItem* const>(listEvents)));
            break;
        // Default, like any value not listed above, keeps the first remaining event.
        default:
            KeepOnly(listEvents.front());
            break;
    }
    return *this;
}

bool SoundEventsKit::isFilled() const { return soundsCollectionItem != nullptr && soundsCollectionItem->isFilled(); }
