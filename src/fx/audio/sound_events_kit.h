// `SoundEventsKit`: a query over a `SoundsCollectionData`: pointed at one purpose, it selects that
// purpose's sound events and narrows them by the rule of its events (`Auto`). Made per request and
// owned by the caller, who keeps the asset alive while using it (the loader owns assets by their base,
// so an asset cannot hand out an owning pointer to itself); it keeps the events alive. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "src/fx/audio/sound_enums.h"

class SoundEventsData;
class SoundsCollectionData;
struct SoundEventsItem;
struct SoundsCollectionItem;

class SoundEventsKit {
public:
    SoundEventsKit(const SoundsCollectionData* soundsCD, SoundsCollectionEnum type);

    // Points the kit at `type`; a purpose the asset lacks leaves the earlier selection in place.
    SoundEventsKit& Replace(SoundsCollectionEnum type);
    // Selects every event of the current purpose again.
    SoundEventsKit& Reset();
    // Narrows the selection by the events' rule: by size, by object kind, by distance (bounds
    // included), one at random, or else the first.
    SoundEventsKit& Auto(SoundEventsEnum size, Kroval::ObjectEnum objectType, float distance);

    // The first selected event, or null.
    const SoundEventsItem* First() const { return listEvents.empty() ? nullptr : listEvents.front(); }
    const SoundEventsItem* operator[](std::size_t index) const { return listEvents[index]; }
    const std::vector<const SoundEventsItem*>& ListEvents() const { return listEvents; }
    // The item of the current purpose, or null.
    const SoundsCollectionItem* CollectionItem() const { return soundsCollectionItem; }
    SoundsCollectionEnum SoundsCollectionType() const { return soundsCollectionType; }
    // The current purpose's item has a clip to play.
    bool isFilled() const;

private:
    void KeepOnly(const SoundEventsItem* item);

    const SoundsCollectionData* soundsCD = nullptr;
    const SoundsCollectionItem* soundsCollectionItem = nullptr;
    SoundsCollectionEnum soundsCollectionType = SoundsCollectionEnum::None;
    // Nothing sets it, so the distance rule compares with `Default`.
    SoundEventsEnum soundEventsType = SoundEventsEnum::Default;
    std::shared_ptr<const SoundEventsData> soundEvents;
    std::vector<const SoundEventsItem*> listEvents;
};
