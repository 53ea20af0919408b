/*
 * Finds hangar interface clips by a linear search over the table, using the Default entry for a
 * type that has none, and can rebuild the table with blank entries.
 */
#include "src/fx/audio/ui_hangar_sound_data.h"

#include "platform/engine/component_registry.h"

KR_RECORD(UIHangarSoundGroup, KR_FIELD(soundType), KR_FIELD(audioClip));
KR_DATA_ASSET(UIHangarSoundData, KR_FIELD(audioMixerGroup), KR_FIELD(uiHangarSoundGroups));

const UIHangarSoundGroup* UIHangarSoundData::Item(UIHangarSoundEnum type) const {
    for (const UIHangarSoundGroup& group : uiHangarSoundGroups) {
        if (group.soundType == type) return &group;
    }
    return nullptr;
}

audio::AudioClipPtr UIHangarSoundData::GetClip(UIHangarSoundEnum type) const {
    const UIHangarSoundGroup* group = Item(type);
    if (group == nullptr) group = Item(UIHangarSoundEnum::Default);
    // An entry found without a clip returns null; Default stands in only for a missing entry.
    return group != nullptr ? group->audioClip : nullptr;
}

void UIHangarSoundData::FillGroups() {
    // Clearing first discards authored clips along with their entries.
    uiHangarSoundGroups.clear();
    for (const auto& member : EnumNames::Members<UIHangarSoundEnum>()) uiHangarSoundGroups.emplace_back(member.value);
}
