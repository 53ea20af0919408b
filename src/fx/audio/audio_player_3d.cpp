/*
 * Turns a play request into an insert borrowed from the dispatcher and keeps it, so that `Insert`
 * and `Log` refer to the last successful play. A kit play tests the distance and starts the
 * cool-down; a single-item play does neither. Both need a position, set directly or taken from a
 * parent.
 */
#include "src/fx/audio/audio_player_3d.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/sound_events_kit.h"

AudioPlayer3d& AudioPlayer3d::SetCoolDown(float seconds) {
    coolDown = seconds;
    return *this;
}

AudioPlayer3d& AudioPlayer3d::SetPosition(engine::Vector3 position) {
    pos = position;
    return *this;
}

// The position is a snapshot that playing does not refresh, so a kept player on a moving object
// needs this call again before its next play. A null parent leaves the earlier position in place.
AudioPlayer3d& AudioPlayer3d::SetParent(engine::Transform* transform) {
    parent = transform;
    if (transform != nullptr) pos = transform->position();
    return *this;
}

// With a cool-down of 2 and a play at 10, the answer is false at 11.5 and true from 12 on. `Play`
// does not ask this itself; the owner does.
bool AudioPlayer3d::isCoolDown(float time) const { return startCoolDown == 0.0f || time - startCoolDown >= coolDown; }

bool AudioPlayer3d::Play(const SoundEventsKit& kit, float time) {
    if (!kit.isFilled() || !pos || !AudioDispatcher::IsCorrectPosition(*pos, *kit.CollectionItem())) return false;
    // Starts once the hearing test has passed, even if no item below then finds an insert.
    startCoolDown = time;
    scType = kit.SoundsCollectionType();
    for (const SoundEventsItem* item : kit.ListEvents()) {
        // An item fails here when no insert can be had for it, for instance without a template,
        // and the next one gets its turn.
        if (PlayDefault(scType, *item)) return true;
    }
    return false;
}

bool AudioPlayer3d::Play(SoundsCollectionEnum type, const SoundEventsItem& item) { return PlayDefault(type, item); }

bool AudioPlayer3d::PlayDefault(SoundsCollectionEnum type, const SoundEventsItem& item) {
    if (AudioDispatcher::instance() == nullptr || !pos) return false;
    scType = type;
    std::shared_ptr<AudioSourceInsert> found = AudioDispatcher::FindFreeInsert(item);
    if (found == nullptr) return false;
    // Replaced only on success, so a failed play leaves the previous insert reachable.
    insert = std::move(found);
    insert->Play(*pos, item, parent.Get());
    Log("PlayDefault", "");
    return true;
}

void AudioPlayer3d::Log(std::string_view methodName, std::string_view addInfo) const {
    const GameSoundData* config = AudioDispatcher::GameSD();
    if (config == nullptr || !config->log3d) return;
    const audio::AudioSource* source = insert != nullptr ? insert->source.Get() : nullptr;
    const std::string clip = source != nullptr && source->clip() != nullptr ? source->clip()->name() : "null";
    engine::Debug::LogWarning(fmt::format("<color=orange>[AudioPlayer3d][{0}] SoundType = {1}; Clip = {2}; {3} </color>",
                                          methodName, EnumNames::Name(scType), clip, addInfo));
}
