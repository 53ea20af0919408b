// `MusicBox`: the background music of the hangar and battle scenes. One per run, on a surviving
// object made from its template by the loading scene; a second one deletes itself. The track table
// (`allTracksJson`, title -> scene -> {"LoopMode", "ListTracks"}) names the clips of the title's
// music bundle; each change of scene picks the scene's track, `List` and `Random` chain the next
// one after the clip's length in real time, `Single` loops one, the loading scene stops it. A track
// that fails to load is skipped by later choices in that scene. The static calls do nothing
// without a music box. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/task.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"

namespace audio {
class AudioSource;
}
class EventInfo;

enum class MBKeys : std::int32_t { LoopMode = 0, ListTracks = 1 };
KR_ENUM_NAMES(MBKeys, LoopMode, ListTracks)

enum class MBLoopMode : std::int32_t { Single = 0, List = 1, Random = 3 };
KR_ENUM_NAMES(MBLoopMode, Single, List, Random)

class MusicBox : public engine::Behaviour {
public:
    static constexpr float MUSIC_VOLUME_RATIO_GVT = 0.35f;

    using Entry = std::map<MBKeys, Json>;

    static MusicBox* Instance();
    // A (nearly) zero volume stops the music; any other starts it and, without a mixer group,
    // becomes the source's volume.
    static void Volume(float value);
    static void Play();
    static void Stop();

    std::string allTracksJson;
    std::map<std::int32_t, std::map<std::int32_t, Entry>> allTracks;

    void Awake() override;
    void OnDestroy() override;

    // True re-reads the scene's list and mode, false advances within the current list.
    void StartMusicLoading(bool isUpdatMusic);
    void DeserializeAllTracks();
    std::optional<std::vector<std::string>> LoadListMusic() const;
    MBLoopMode LoadMode() const;

    MBLoopMode CurrentLoopMode() const { return currentLoopMode; }
    audio::AudioSource* Source() const;

private:
    const Entry* SceneEntry() const;
    // The next index not failed in this scene, or nothing once all have.
    std::optional<std::int32_t> ChooseIndex(bool isUpdatMusic);
    // Chooses within `currentListMusic` and begins loading the track.
    void ChooseAndLoad(bool isUpdatMusic);
    std::optional<std::int32_t> RandomUnfailed() const;
    // Both end quietly once the box is gone or a newer load or wait has begun.
    static engine::Task<> LoadMusicAsset(engine::Ref<MusicBox> self, std::uint32_t load, std::string track);
    static engine::Task<> WaitNextAudioClip(engine::Ref<MusicBox> self, std::uint32_t wait, float delay);
    void OnClipLoaded(const audio::AudioClipPtr& clip);
    void RunNextAudioClip();
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void OnAfterHangarInit(EventId id, EventInfo* info);

    engine::Ref<audio::AudioSource> audioSource;
    MBLoopMode currentLoopMode = MBLoopMode::Single;
    std::vector<std::string> currentListMusic;
    std::int32_t currentIndexMusic = 0;
    std::set<std::int32_t> m_failedTracks;
    // The newest load and wait; an older one finds its number outdated.
    std::uint32_t m_loadNumber = 0;
    std::uint32_t NextAudioClipRoutine = 0;
    bool alreadyStarted = false;
    bool m_registered = false;
};
