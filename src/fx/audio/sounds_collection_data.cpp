/*
 * Looks up a collection's items by purpose, in array order, and registers the stored fields of the
 * item and the asset. Item is the one search; Try, Contains and ContainsAndFilled are built on it.
 * They return pointers into the asset's own array or plain answers, so nothing here changes the
 * asset.
 */
#include "src/fx/audio/sounds_collection_data.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "src/fx/audio/sound_event_data.h"
#include "src/fx/audio/sound_events_data.h"
#include "src/fx/audio/sound_events_kit.h"

KR_RECORD(SoundsCollectionItem, KR_FIELD(label), KR_FIELD(objectTypes), KR_FIELD(soundType), KR_FIELD(staticSource),
          KR_FIELD(soundEventArray), KR_FIELD(soundEvents), KR_FIELD(maxDistance));
KR_DATA_ASSET(SoundsCollectionData, KR_FIELD(audioMixerGroup), KR_FIELD(soundsCollectionItemArray));

bool SoundsCollectionItem::isFilled() const { return soundEvents != nullptr && soundEvents->isFilled(); }

std::string SoundsCollectionItem::ToString() const {
    return fmt::format("[Type = \"{0}\"]", EnumNames::Name(soundType));
}

// The pointer aims into soundsCollectionItemArray, so it lasts only while the asset lives and the
// array is not resized.
const SoundsCollectionItem* SoundsCollectionData::Item(SoundsCollectionEnum type) const {
    for (const SoundsCollectionItem& item : soundsCollectionItemArray) {
        if (item.soundType == type) return &item;
    }
    return nullptr;
}

SoundEventsKit SoundsCollectionData::Kit(SoundsCollectionEnum type) const {
    return SoundEventsKit(this, type);
}

bool SoundsCollectionData::Try(SoundsCollectionEnum& found, std::span<const SoundsCollectionEnum> types) const {
    found = SoundsCollectionEnum::None;
    // The order of types is the preference: with only the second and third present, found becomes
    // the second.
    for (SoundsCollectionEnum type : types) {
        if (Item(type) != nullptr) {
            found = type;
            break;
        }
    }
    return found != SoundsCollectionEnum::None;
}

bool SoundsCollectionData::Contains(const SoundsCollectionData* data, std::span<const SoundsCollectionEnum> types) {
    if (data == nullptr) return false;
    for (SoundsCollectionEnum type : types) {
        if (data->Item(type) == nullptr) return false;
    }
    return true;
}

bool SoundsCollectionData::ContainsAndFilled(const SoundsCollectionData* data,
                                             std::span<const SoundsCollectionEnum> types) {
    if (!Contains(data, types)) return false;
    for (SoundsCollectionEnum type : types) {
        // Contains has already shown that the asset and each listed item exist, so this lookup
        // cannot return null.
        if (!data->Item(type)->isFilled()) return false;
    }
    return true;
}
