/*
 * Keeps one music source alive across scenes and feeds it from a JSON table of tracks by title and
 * scene. A scene change or hangar initialisation reads the scene's list and loop mode, picks an
 * index and loads that clip asynchronously; the loaded clip is set, timed and started through
 * `Volume`. In the list and random modes the end of the timed wait picks the next track, while a
 * single track loops on the source. Two counters mark loads and waits, so that a superseded one
 * ends without effect.
 */
#include "src/fx/audio/music_box.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/scene_manager.h"
#include "src/core/collection_extensions.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_content.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_game.h"

KR_COMPONENT(MusicBox, KR_FIELD(allTracksJson));

namespace {

// Set by `Awake` and cleared by `OnDestroy`; `Volume`, `Play` and `Stop` do nothing while it is
// null.
MusicBox* g_musicBox = nullptr;

constexpr std::int32_t kLoadingScene = 0;
constexpr std::int32_t kLoadingSceneVY = 900;
// Volumes closer to zero than this stop the source instead of playing it.
constexpr float kSilence = 0.000001f;

// The whole key must be a number: "12" gives 12, while "12a", an empty key or an overflowing one
// throws.
std::int32_t ParseKey(const std::string& key) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) {
        throw std::invalid_argument(fmt::format("'{0}' is not a 32-bit number", key));
    }
    return value;
}

const Json& ObjectOf(const Json& value, const std::string& key) {
    if (!value.is_object()) throw std::invalid_argument(fmt::format("the value of '{0}' is not an object", key));
    return value;
}

// Accepts a member's name or its decimal value, so the table may use either form.
MBKeys EntryKey(const std::string& key) {
    for (const auto& member : EnumNames::Members<MBKeys>()) {
        if (key == member.name || key == std::to_string(static_cast<std::int32_t>(member.value))) return member.value;
    }
    throw std::invalid_argument(fmt::format("'{0}' is not a key of MBKeys", key));
}

std::int32_t SceneId() { return UpwardLink<AudioGame>::Get().CurrentMap(); }

std::string MusicBundle() { return fmt::format("{0}/Music", EnumNames::Name(GameData::CurInterface())); }

}  // namespace

MusicBox* MusicBox::Instance() { return g_musicBox; }

audio::AudioSource* MusicBox::Source() const { return audioSource.Get(); }

void MusicBox::Awake() {
    // A duplicate leaves before it registers anything, so the first instance keeps its source and
    // subscriptions.
    if (g_musicBox != nullptr && g_musicBox != this) {
        engine::Debug::LogWarning(fmt::format("MusicBox: a second instance in scene {0} deletes itself",
                                              engine::SceneManager::GetActiveScene().name()));
        engine::Object::Destroy(gameObject());
        return;
    }
    g_musicBox = this;
    m_registered = true;
    engine::DontDestroyOnLoad(gameObject());
    audioSource = gameObject()->GetComponent<audio::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<audio::AudioSource>();
    const GameSoundData* config = AudioDispatcher::GameSD();
    // With a group the source stays at full volume and the mixer sets the loudness; without one
    // `Volume` and `Play` set it on the source.
    audioSource->SetOutputAudioMixerGroup(config != nullptr ? config->MusicAMG() : nullptr);
    audioSource->SetVolume(1.0f);
    audioSource->SetBypassEffects(true);
    audioSource->SetBypassListenerEffects(true);
    audioSource->SetBypassReverbZones(true);
    audioSource->SetLoop(false);
    DeserializeAllTracks();
    engine::SceneManager::activeSceneChanged += {this, &MusicBox::OnActiveSceneChanged};
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &MusicBox::OnAfterHangarInit}, Dispatcher::NORMAL_PRIORITY);
}

void MusicBox::OnDestroy() {
    // A duplicate that deleted itself never subscribed and must not clear the pointer to the live
    // instance.
    if (!m_registered) return;
    engine::SceneManager::activeSceneChanged -= {this, &MusicBox::OnActiveSceneChanged};
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &MusicBox::OnAfterHangarInit});
    if (g_musicBox == this) g_musicBox = nullptr;
}

// The nesting is title number, then scene number, then the entry's keys. Any malformed level
// throws to the single handler below, which logs the text and the reason.
void MusicBox::DeserializeAllTracks() {
    allTracks.clear();
    // Parsing without exceptions yields a discarded value for bad text, which is turned into an
    // error below.
    const Json table = Json::parse(allTracksJson, nullptr, false);
    try {
        if (table.is_discarded()) throw std::invalid_argument("the text is not JSON");
        for (const auto& [titleKey, titleValue] : ObjectOf(table, "").items()) {
            const std::int32_t title = ParseKey(titleKey);
            std::map<std::int32_t, Entry> scenes;
            for (const auto& [sceneKey, sceneValue] : ObjectOf(titleValue, titleKey).items()) {
                Entry entry;
                for (const auto& [key, value] : ObjectOf(sceneValue, sceneKey).items()) entry[EntryKey(key)] = value;
                scenes[ParseKey(sceneKey)] = std::move(entry);
            }
            // A title is stored only once all its scenes have parsed, so an error drops that title
            // and those after it but keeps the ones before.
            allTracks[title] = std::move(scenes);
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError(fmt::format("Cant Deserialize tracks string {0}! Error = {1}.", allTracksJson, error.what()));
    }
}

// Null means that no music is configured for the scene, which is not an error. The pointer refers
// into `allTracks` and holds until the table is parsed again.
const MusicBox::Entry* MusicBox::SceneEntry() const {
    const std::int32_t scene = SceneId();
    if (scene == kLoadingScene || scene == kLoadingSceneVY) return nullptr;
    const auto title = allTracks.find(static_cast<std::int32_t>(GameData::CurInterface()));
    if (title == allTracks.end()) return nullptr;
    const auto entry = title->second.find(scene);
    return entry != title->second.end() ? &entry->second : nullptr;
}

// No entry gives no list, but an entry without a track array throws, and `StartMusicLoading` logs
// it. A track that isn't a string is kept as its JSON text, so 7 becomes "7".
std::optional<std::vector<std::string>> MusicBox::LoadListMusic() const {
    const Entry* entry = SceneEntry();
    if (entry == nullptr) return std::nullopt;
    const auto tracks = entry->find(MBKeys::ListTracks);
    if (tracks == entry->end() || !tracks->second.is_array()) {
        throw std::invalid_argument(fmt::format("scene {0} has no \"ListTracks\" array", SceneId()));
    }
    std::vector<std::string> list;
    for (const Json& track : tracks->second) list.push_back(track.is_string() ? track.get<std::string>() : track.dump());
    return list;
}

MBLoopMode MusicBox::LoadMode() const {
    const Entry* entry = SceneEntry();
    if (entry == nullptr) return MBLoopMode::Single;
    const auto mode = entry->find(MBKeys::LoopMode);
    if (mode == entry->end()) throw std::invalid_argument(fmt::format("scene {0} has no \"LoopMode\"", SceneId()));
    return EnumExtensions::ToEnum<MBLoopMode>(mode->second);
}

void MusicBox::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    // The scene change already starts the hangar music, so the next `AfterHangarInit` is swallowed
    // once instead of restarting it.
    if (GameData::IsHangarScene()) alreadyStarted = true;
    StartMusicLoading(true);
}

void MusicBox::OnAfterHangarInit(EventId, EventInfo*) {
    if (alreadyStarted) {
        alreadyStarted = false;
        return;
    }
    StartMusicLoading(true);
}

// True rereads the scene's list and starts over; false moves on within the current list.
void MusicBox::StartMusicLoading(bool isUpdatMusic) {
    if (engine::SceneManager::GetActiveScene().name().find("LoadingScene") != std::string::npos) {
        Volume(0.0f);
        return;
    }
    if (GameData::IsHangarScene() && ProfileInfo::IsBattleTutorial()) return;
    if (isUpdatMusic) {
        try {
            // Both values are read before either is stored, so a throw can't leave a new list with
            // an old mode.
            std::optional<std::vector<std::string>> list = LoadListMusic();
            const MBLoopMode mode = LoadMode();
            currentListMusic = list.value_or(std::vector<std::string>());
            currentLoopMode = mode;
        } catch (const std::exception& error) {
            engine::Debug::LogError(fmt::format("MusicBox: no music for scene {0}: {1}", SceneId(), error.what()));
            return;
        }
        // The failed indexes refer to positions in the previous list.
        m_failedTracks.clear();
    }
    ChooseAndLoad(isUpdatMusic);
}

void MusicBox::ChooseAndLoad(bool isUpdatMusic) {
    if (currentListMusic.empty()) return;
    const std::optional<std::int32_t> index = ChooseIndex(isUpdatMusic);
    if (!index) return;
    const std::string& track = currentListMusic[static_cast<std::size_t>(*index)];
    if (track.empty()) {
        engine::Debug::LogError(fmt::format("Empty track for scene {0}", SceneId()));
        return;
    }
    // Raising the number makes any load still in progress outdated.
    LoadMusicAsset(this, ++m_loadNumber, track);
}

// With three tracks of which index 1 failed, the pick is between 0 and 2.
std::optional<std::int32_t> MusicBox::RandomUnfailed() const {
    std::vector<std::int32_t> open;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(currentListMusic.size()); ++i) {
        if (!m_failedTracks.contains(i)) open.push_back(i);
    }
    if (open.empty()) return std::nullopt;
    return open[static_cast<std::size_t>(CollectionExtensions::GetRandomItemIndex(open.size()))];
}

std::optional<std::int32_t> MusicBox::ChooseIndex(bool isUpdatMusic) {
    const auto count = static_cast<std::int32_t>(currentListMusic.size());
    // Past this check at least one track has not failed, so the picks below have a value and the
    // search in `List` ends.
    if (static_cast<std::int32_t>(m_failedTracks.size()) >= count) return std::nullopt;
    switch (currentLoopMode) {
        case MBLoopMode::Random: {
            audioSource->SetLoop(false);
            const std::optional<std::int32_t> pick = RandomUnfailed();
            // After a failed load the current index is excluded from the pick, so this takes the
            // first branch.
            if (isUpdatMusic || *pick != currentIndexMusic) {
                currentIndexMusic = *pick;
            } else {
                audioSource->Stop();
                audioSource->Play();
                RunNextAudioClip();
            }
            break;
        }
        case MBLoopMode::List: {
            audioSource->SetLoop(false);
            std::int32_t next = isUpdatMusic ? 0 : (currentIndexMusic + 1) % count;
            while (m_failedTracks.contains(next)) next = (next + 1) % count;
            currentIndexMusic = next;
            break;
        }
        case MBLoopMode::Single:
            // A wait left from an earlier list or random scene can still arrive here; no index
            // leaves the looping track alone.
            if (!isUpdatMusic) return std::nullopt;
            currentIndexMusic = *RandomUnfailed();
            audioSource->SetLoop(true);
            break;
    }
    return currentIndexMusic;
}

// The track name is taken by value because the list it came from may be replaced during the load.
engine::Task<> MusicBox::LoadMusicAsset(engine::Ref<MusicBox> self, std::uint32_t load, std::string track) {
    const std::string bundle = MusicBundle();
    const audio::AudioClipPtr clip = co_await UpwardLink<AudioContent>::Get().LoadClip(engine::ToAsciiLower(bundle), track);
    // The box may have been destroyed, or a newer track requested, while the clip was loading.
    if (!self || self->m_loadNumber != load) co_return;
    if (!clip) {
        engine::Debug::LogError(fmt::format("Can't find track {0} in assets bundle {1}!", track, bundle));
        // Each failure shrinks the choice, so retries end: with two tracks, the second failure
        // leaves no index to choose.
        self->m_failedTracks.insert(self->currentIndexMusic);
        // `Single` never advances, so it picks again as at the change of scene.
        self->ChooseAndLoad(self->currentLoopMode == MBLoopMode::Single);
        co_return;
    }
    self->OnClipLoaded(clip);
}

void MusicBox::OnClipLoaded(const audio::AudioClipPtr& clip) {
    // The clip must be set first, as its length times the wait and `Volume` may start playback.
    audioSource->SetClip(clip);
    RunNextAudioClip();
    if (GameData::IsHangarScene()) {
        Volume(Settings::MusicVolume());
    } else if (const std::optional<float> volume = UpwardLink<AudioGame>::Get().BattleMusicVolume()) {
        Volume(*volume);
    }
}

void MusicBox::RunNextAudioClip() {
    if (currentLoopMode == MBLoopMode::Single) return;
    const float length = audioSource->clip() != nullptr ? audioSource->clip()->length() : 0.0f;
    // The new number retires the previous wait, so only the latest one advances the music.
    WaitNextAudioClip(this, ++NextAudioClipRoutine, length);
}

engine::Task<> MusicBox::WaitNextAudioClip(engine::Ref<MusicBox> self, std::uint32_t wait, float delay) {
    // The wait follows the clip's length in real time and does not check whether the source is
    // playing.
    co_await engine::WaitRealtime{delay};
    if (!self || self->NextAudioClipRoutine != wait) co_return;
    self->StartMusicLoading(false);
}

void MusicBox::Volume(float value) {
    MusicBox* box = g_musicBox;
    if (box == nullptr || !box->audioSource) return;
    audio::AudioSource& source = *box->audioSource;
    // Silence is judged on the requested value, before any scaling.
    const bool silent = std::fabs(value) < kSilence;
    if (source.outputAudioMixerGroup() == nullptr) {
        if (GameData::IsGame(Game::Gorvint)) value *= MUSIC_VOLUME_RATIO_GVT;
        if (!silent) {
            // `Play` may put the settings volume on the source, so the requested value is set
            // after it.
            Play();
            source.SetVolume(value);
            return;
        }
    } else if (!silent) {
        // Here the value only decides between playing and stopping; the loudness is left to the
        // mixer group.
        Play();
        return;
    }
    if (source.isPlaying()) source.Stop();
}

void MusicBox::Play() {
    MusicBox* box = g_musicBox;
    // A source already playing is left alone, so repeated volume changes don't restart the track.
    if (box == nullptr || !box->audioSource || box->audioSource->isPlaying()) return;
    if (box->audioSource->outputAudioMixerGroup() == nullptr) box->audioSource->SetVolume(Settings::MusicVolume());
    box->audioSource->Play();
}

void MusicBox::Stop() {
    MusicBox* box = g_musicBox;
    if (box == nullptr || !box->audioSource || !box->audioSource->isPlaying()) return;
    box->audioSource->Stop();
    // Without the clip a later `Play` has nothing to resume until another one is loaded.
    box->audioSource->SetClip(nullptr);
}
