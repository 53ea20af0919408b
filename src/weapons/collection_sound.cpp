/*
 * Plays one sound from a weapon's collection at a world position, picking the kit by purpose and
 * letting it choose the entry before a positioned player starts it at the current engine time.
 */
#include "src/weapons/collection_sound.h"

#include "platform/engine/time.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"

void PlayCollectionSound(const std::shared_ptr<SoundsCollectionData>& sounds, SoundsCollectionEnum type,
                         engine::Vector3 position) {
    if (sounds == nullptr) return;
    AudioPlayer3d player = AudioDispatcher::Player3d(position);
    SoundEventsKit kit = sounds->Kit(type);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
}
