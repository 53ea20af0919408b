/*
 * Answers lookups in the battle interface's sound table by a linear search in which the first
 * match wins. A type with no entry falls back to the Default entry, and a table without that gives
 * a null clip and no loop.
 */
#include "src/fx/audio/ui_battle_sound_data.h"

#include "platform/engine/component_registry.h"

KR_RECORD(UIBattleSoundGroup, KR_FIELD(soundType), KR_FIELD(audioClip), KR_FIELD(isLoop), KR_FIELD(data));
KR_DATA_ASSET(UIBattleSoundData, KR_FIELD(audioMixerGroup), KR_FIELD(uiBattleSoundGroups));

namespace {

constexpr int kBlankConsumableEntries = 10;

}  // namespace

const UIBattleSoundGroup* UIBattleSoundData::Item(UIBattleSoundEnum type) const {
    for (const UIBattleSoundGroup& group : uiBattleSoundGroups) {
        if (group.soundType == type) return &group;
    }
    return nullptr;
}

audio::AudioClipPtr UIBattleSoundData::GetClip(UIBattleSoundEnum type) const {
    const UIBattleSoundGroup* group = Item(type);
    // The fallback is for a missing entry, not a missing clip: an entry found with a null clip
    // returns null.
    if (group == nullptr) group = Item(UIBattleSoundEnum::Default);
    return group != nullptr ? group->audioClip : nullptr;
}

bool UIBattleSoundData::GetLoop(UIBattleSoundEnum type) const {
    const UIBattleSoundGroup* group = Item(type);
    if (group == nullptr) group = Item(UIBattleSoundEnum::Default);
    return group != nullptr && group->isLoop;
}

audio::AudioClipPtr UIBattleSoundData::GetClipWithData(UIBattleSoundEnum type, std::string_view data) const {
    for (const UIBattleSoundGroup& group : uiBattleSoundGroups) {
        // Type and data must both match. A Consumable entry with other data is passed over, and
        // the result is then the Default clip, not another Consumable one.
        if (group.soundType == type && group.data == data) return group.audioClip;
    }
    const UIBattleSoundGroup* fallback = Item(UIBattleSoundEnum::Default);
    return fallback != nullptr ? fallback->audioClip : nullptr;
}

void UIBattleSoundData::FillGroups() {
    // assign drops the entries already there, so filling replaces the table with eleven entries:
    // one Default and ten Consumable.
    uiBattleSoundGroups.assign(1, UIBattleSoundGroup(UIBattleSoundEnum::Default));
    uiBattleSoundGroups.insert(uiBattleSoundGroups.end(), kBlankConsumableEntries,
                               UIBattleSoundGroup(UIBattleSoundEnum::Consumable));
}
