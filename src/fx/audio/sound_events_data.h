// `SoundEventsData`: the sound events of one purpose of a collection and the rule by which a kit
// narrows them (`SoundEventsKit::Auto`). An authored data asset, shared by the collection items
// that name it; read-only once loaded. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/data_asset.h"
#include "src/fx/audio/sound_events_item.h"

class SoundEventsData : public engine::DataAsset {
public:
    SoundEventsSelectionEnum SelectionType() const { return selectionType; }
    // Every item, in array order.
    std::vector<const SoundEventsItem*> ListEvents() const;
    // The first item serving any kind in `objectTypes`, or null.
    const SoundEventsItem* Item(Kroval::ObjectEnum objectTypes) const;
    // Some item holds a clip.
    bool isFilled() const;

    SoundEventsSelectionEnum selectionType = SoundEventsSelectionEnum::Default;
    // A new asset holds one empty item.
    std::vector<SoundEventsItem> soundEventsItems = std::vector<SoundEventsItem>(1);
};
