// The dispatcher's sound-event side: positional players, the hearing test and the template pools.
#include "src/fx/audio/audio_dispatcher.h"

#include "platform/audio/audio_source.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/missing_service_log.h"

AudioPlayer3d AudioDispatcher::Player3d(engine::Vector3 position) { return AudioPlayer3d(position); }

AudioPlayer3d AudioDispatcher::Player3d(engine::Transform* parent) { return AudioPlayer3d(parent); }

// Without a dispatcher or a listener nothing counts as audible, so the result is false. The
// comparison is strict: with an item's `maxDistance` of 50, a point 49.9 away passes and one
// exactly 50 away does not.
bool AudioDispatcher::IsCorrectPosition(engine::Vector3 position, const SoundsCollectionItem& item) {
    const AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr || dispatcher->audioListenerTransform == nullptr) return false;
    return engine::Vector3::Distance(position, dispatcher->audioListenerTransform->position()) < item.maxDistance;
}

bool AudioDispatcher::IsCorrectPosition(const engine::Transform& transform, const SoundsCollectionItem& item) {
    return IsCorrectPosition(transform.position(), item);
}

std::shared_ptr<AudioSourceInsert> AudioDispatcher::FindFreeInsert(const SoundEventsItem& item) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) {
        MissingServiceLog::ReportAudio();
        return nullptr;
    }
    // Tested before `MakeGroupPool`, so an item that could never fill a pool does not cause one to
    // be looked up or made.
    if (item.audioPrefab == nullptr) return nullptr;
    const audio::AudioMixerGroupPtr& group = item.AMG();
    Pool& pool = dispatcher->MakeGroupPool(group);
    for (const auto& insert : pool) {
        // The source can be gone while its insert is still listed, so it is tested first. An
        // insert attached to a caller's object is skipped even when silent.
        const audio::AudioSource* source = insert->source.Get();
        if (source != nullptr && source->outputAudioMixerGroup() == group && !source->isPlaying() &&
            !insert->IsAttachedToSpecificObject) {
            return insert;
        }
    }
    // The new insert goes into the same pool through `&pool`, so a later call for this group can
    // reuse it once it falls silent.
    return AudioSourceInsert::CreateAudioSourceSEI(dispatcher->lastInsertId++, true, dispatcher->transform(), item,
                                                   &pool);
}
