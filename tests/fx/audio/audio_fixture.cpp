/*
 * Builds the surroundings of each audio test in the constructor: mixer asset, settings page, an
 * open battle scene and a camera that listens. The order matters, because scenes can only be
 * opened once their source is in place and the mixer can only be loaded after its file is written
 * and the resource root set. Tests then switch scene, quality or volume through the static helpers
 * and create dispatchers on demand.
 */
#include "tests/fx/audio/audio_fixture.h"

#include <fstream>

#include "platform/audio/audio_listener.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/camera.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"

namespace kr_test {
namespace {

// Answers every name with the same empty scene, so the hangar and the battle map load without
// files.
class EmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

// Stands in for the settings page, whose values the model reads while it exists.
struct Page : Settings {
    // Registers itself as the settings instance and withdraws on destruction, so its lifetime
    // decides when settings can be read.
    Page() { SetInstance(this); }
    ~Page() override { SetInstance(nullptr); }
    static void Level(::GraphicsLevel level) { graphicsLevel = level; }
};

Page* g_page = nullptr;

}  // namespace

AudioTest::AudioTest() {
    scenes.emplace(std::make_shared<EmptyScenes>());
    std::filesystem::create_directories(resources.Path() / "Audio");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(resources.Path() / "Audio" / "Main.asset.json") << R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master", "parent": ""}, {"name": "SFX", "parent": "Master"},
                   {"name": "UI", "parent": "Master"}, {"name": "Voice", "parent": "Master"}],
        "exposedParameters": ["musicVolume", "sfxVolume"]}})";
    engine::Resources::SetRoot(resources.Path());
    mixer = engine::Resources::Load<audio::AudioMixer>("Audio/Main");
    g_page = new Page;
    SetSoundVolume(0.5f);
    OpenBattle();
    camera = engine::GameObject::Create("Camera");
    // Keeps the camera and its listener through the scene changes that tests make with OpenHangar
    // and OpenBattle.
    engine::DontDestroyOnLoad(camera);
    camera->SetTag(std::string(render::Camera::kMainCameraTag));
    camera->AddComponent<render::Camera>();
    camera->AddComponent<audio::AudioListener>();
}

AudioTest::~AudioTest() {
    // Also clears the settings instance, through the page's destructor.
    delete g_page;
    g_page = nullptr;
}

void AudioTest::OpenHangar() { engine::SceneManager::LoadScene(GameData::HangarSceneName()); }
void AudioTest::OpenBattle() { engine::SceneManager::LoadScene("scnb_ug_desert"); }
void AudioTest::SetGraphicsLevel(GraphicsLevel level) { Page::Level(level); }
void AudioTest::SetSoundVolume(float volume) { Settings::SetSoundVolume(volume); }

AudioDispatcher* AudioTest::MakeDispatcher(std::shared_ptr<GameSoundData> config) {
    engine::GameObject* object = engine::GameObject::Create("AudioDispatcher");
    // An inactive object delays the component's wake-up until SetActive(true), by which time the
    // configuration is set.
    object->SetActive(false);
    auto* dispatcher = object->AddComponent<AudioDispatcher>();
    dispatcher->gameSoundData = std::move(config);
    object->SetActive(true);
    return dispatcher;
}

std::shared_ptr<GameSoundData> AudioTest::MakeConfig() const {
    auto config = std::make_shared<GameSoundData>();
    config->audioMixer = mixer;
    config->voiceAMG = Group("Voice");
    config->hangarData = std::make_shared<UIHangarSoundData>();
    config->hangarData->audioMixerGroup = Group("UI");
    config->battleData = std::make_shared<UIBattleSoundData>();
    config->battleData->audioMixerGroup = Group("UI");
    return config;
}

}  // namespace kr_test
