#include "src/startup/loading.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/di/injector.h"
#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/locale.h"
#include "platform/engine/resources.h"
#include "platform/engine/run_end.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/core/enum_names.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/pattern.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/pattern_entity.h"
#include "src/fx/audio/music_box.h"
#include "src/fx/audio/screenplays_switcher.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/advice_source.h"
#include "src/startup/asset_bundle_downloader.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/atlases_manager.h"
#include "src/startup/hangar_entry.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/title_resources.h"

KR_COMPONENT(Loading, KR_FIELD(musicBoxTemplate), KR_FIELD(attributionCallbacksTemplate), KR_FIELD(analyticsTemplate));

namespace {

Loading* g_loading = nullptr;
std::optional<std::string> g_loadScene;
std::string g_previousScene;
di::ExtraBindings g_extraBindings;
bool g_isAnalyticsMade = false;

bool g_watchingOpenedScenes = false;

bool FirstEnter() { return UpwardLink<HangarEntry>::Get().FirstEnter(); }

// The request stays until its scene has opened, so a pass whose load failed asks for it again.
void ForgetOpenedScene(engine::Scene scene) {
    if (g_loadScene && scene.name() == *g_loadScene) g_loadScene.reset();
}

// A run that ends before its request's scene opened leaves the next run no request, nor the
// bindings of its own objects.
void ForgetRequest() {
    g_loadScene.reset();
    g_previousScene.clear();
    g_extraBindings = {};
}

void WatchOpenedScenes() {
    if (g_watchingOpenedScenes) return;
    engine::SceneManager::sceneLoaded += &ForgetOpenedScene;
    engine::RunEnded() += &ForgetRequest;
    g_watchingOpenedScenes = true;
}

struct LanguageText {
    std::string_view language;
    std::string_view text;
};

// By the engine's system-language name; any other language takes the English text.
constexpr LanguageText kDownloadTexts[] = {
    {"Russian", "Для запуска игры необходимо скачать дополнительно %% МБ"},
    {"German", "Um das Spiel starten zu können, müssen zusätzlich %% MB heruntergeladen werden"},
    {"French", "Pour démarrer le jeu, vous devez télécharger %% Mb supplémentaires"},
    {"Italian", "Per avviare il gioco è necessario scaricare altri %% Mb"},
    {"Spanish", "Para comenzar el juego se debe descargar %% Mb adicionales"},
    {"Korean", "게임을 시작하려면 추가로 %%Mb를 다운로드해야 합니다"},
    {"Japanese", "ゲームを開始するにはあと%% Mbダウンロードする必要があります"},
    {"Vietnamese", "Để bắt đầu game, bạn cần tải xuống thêm %% Mb"},
    {"Chinese", "要下载游戏，您需要额外下载 %% Mb"},
};
constexpr std::string_view kDownloadTextEnglish = "To start the game you need to download additional %% Mb";

}  // namespace

Loading* Loading::Instance() { return g_loading; }
const std::string& Loading::PreviousScene() { return g_previousScene; }
const di::ExtraBindings& Loading::ExtraBindings() { return g_extraBindings; }

std::optional<std::string> Loading::SceneToLoad() { return g_loadScene; }

void Loading::ForgetSceneRequest() {
    g_loadScene.reset();
    g_previousScene.clear();
    g_extraBindings = {};
}

std::string Loading::GetCurrentLanguageText(std::string_view megaBytes) {
    const std::string_view language = engine::Locale::SystemLanguageName();
    std::string_view text = kDownloadTextEnglish;
    for (const LanguageText& entry : kDownloadTexts) {
        if (entry.language == language) text = entry.text;
    }
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "%%") == 0) {
            result += megaBytes;
            at += 2;
        } else {
            result += text[at++];
        }
    }
    return result;
}

void Loading::ShowDownloadSplashMessageBox(MessageBox::Answer answer) {
    if (answer == MessageBox::Answer::Yes) {
        if (Loading* loading = Instance()) loading->isUserAgreeToDownload = true;
    } else {
        GameData::QuitGame();
    }
}

void Loading::LoadScene(std::string scene, di::ExtraBindings extraBindings) {
    WatchOpenedScenes();
    g_loadScene = scene;
    g_previousScene = std::move(scene);
    g_extraBindings = std::move(extraBindings);
    GotoLoadingScene();
}

void Loading::GotoLoadingScene() {
    engine::SceneManager::LoadSceneAsync(GameData::IsGame(Game::Vyndral) ? kLoadingSceneVY : kLoadingScene);
}

void Loading::InitializeSourceURL() {
    const std::string url = fmt::format("{0}/assets/{1}/{2}/", contentHost, engine::ToAsciiLower(EnumNames::Name(GameData::CurInterface())),
                                        GameData::GetBundleVersion());
    AssetBundleManager::SetSourceAssetBundleURL(url);
    engine::Debug::Log(fmt::format("Assets Bundles URL: {0}", AssetBundleManager::BaseDownloadingURL()));
}

void Loading::SetUrlForDevelopmentBuild(std::string_view game, std::string_view version) {
    AssetBundleManager::SetSourceAssetBundleURL(fmt::format("{0}/files/assets/{1}/{2}/", developmentContentHost, game, version));
}

void Loading::SetUrlForEditor(std::string_view, std::string_view) {
    // The manager joins the content folder and this path with one "/" of its own.
    AssetBundleManager::SetSourceAssetBundleDirectory("AssetBundles/" + Utility::GetPlatformName());
}

void Loading::Inject(di::Injector& injector) { m_assetBundleManager = injector.Resolve<AssetBundleManager>(); }

void Loading::Awake() {
    g_loading = this;
    m_guiCamera = gameObject()->GetComponent<render::Camera>();
    m_spriteGuiCamera = gameObject()->GetComponent<ui::UICamera>();
}

render::Camera* Loading::GuiCamera() const { return m_guiCamera.Get(); }
ui::UICamera* Loading::SpriteGuiCamera() const { return m_spriteGuiCamera.Get(); }

void Loading::OnDestroy() {
    if (g_loading == this) g_loading = nullptr;
}

void Loading::Start() { StartRoutine(StartUp()); }

engine::Routine Loading::StartUp() {
    GameData::Init();
    if (KrovalSplashScreen::Instance() == nullptr) {
        if (const auto splash = engine::Resources::Load<engine::ObjectTemplate>(TitleResources::Path("GUIPrefabs/Common", "Splash"))) {
            engine::Instantiate(*splash);
        }
    }
    if (MessageBox::Instance() == nullptr) {
        const std::string path = TitleResources::Path("GUIPrefabs/Common", "MessageBox");
        const auto box = engine::Resources::Load<engine::ObjectTemplate>(path);
        KrovalSplashScreen* overlay = KrovalSplashScreen::Instance();
        if (box) {
            // Without an overlay the box stands alone, so messages can still be shown.
            engine::GameObject* made = engine::Instantiate(*box, overlay != nullptr ? overlay->transform() : nullptr);
            if (made != nullptr) made->transform()->SetLocalPosition(engine::Vector3::zero());
        } else {
            engine::Debug::LogError(fmt::format("MessageBox not found at 'Resources/{0}'!", path));
        }
    }
    bool showOverlay = true;
    if (GameData::IsGame(Game::Vyndral)) {
        // The Vyndral title shows its screenplays instead while a battle loads.
        showOverlay = !g_loadScene || g_loadScene->empty() || *g_loadScene == GameData::HangarSceneName() || FirstEnter();
        if (showOverlay) ScreenplaysSwitcher::ScreenplaysOff();
    }
    KrovalSplashScreen::SetActive(showOverlay, !FirstEnter());
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    if (!AssetBundleManager::IsInitialized()) co_yield DownloadBundles();
    if (AtlasesManager::Instance() == nullptr) co_yield InstantiateOtherAsset(kAtlasesManagerAsset);
    if (MusicBox::Instance() == nullptr && musicBoxTemplate) engine::Instantiate(*musicBoxTemplate);
    if (!UpwardLink<AdviceSource>::Get().HolderExists()) co_yield InstantiateOtherAsset(kAdvicesAsset);
    if (attributionCallbacksTemplate && engine::GameObject::Find(kAttributionCallbacksName) == nullptr) {
        engine::Instantiate(*attributionCallbacksTemplate)->SetName(kAttributionCallbacksName);
    }
    if (!g_isAnalyticsMade && analyticsTemplate) {
        engine::Instantiate(*analyticsTemplate);
        g_isAnalyticsMade = true;
    }
    co_yield StartAndLoading();
}

engine::Routine Loading::InstantiateOtherAsset(const char* assetName) {
    const engine::Task<std::shared_ptr<engine::ObjectTemplate>> asset =
        AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kOtherBundle, assetName);
    co_yield asset;
    if (asset.Result()) {
        engine::Instantiate(*asset.Result());
    } else {
        engine::Debug::LogError(fmt::format("[Loading] no {0} in the bundle {1}", assetName, kOtherBundle));
    }
}

engine::Routine Loading::DownloadBundles() {
    InitializeSourceURL();
    AssetBundleManager::SetLogMode(AssetBundleManager::LogMode::JustErrors);
    GameData* data = GameData::instance();
    engine::GameObject* holder = data != nullptr ? data->gameObject() : gameObject();
    engine::Ref<AssetBundleDownloader> downloader = holder->AddComponent<AssetBundleDownloader>();
    while (downloader && !downloader->IsDone()) {
        KrovalSplashScreen::SetIsBundlesLoaded(!downloader->IsLoading());
        KrovalSplashScreen::SetLoadedBundlesFullSizeInBytes(downloader->LoadingBytesFull());
        KrovalSplashScreen::SetLoadedBundlesDownloadedSizeInBytes(downloader->LoadingBytes());
        co_yield engine::NextFrame{};
    }
    if (!downloader) co_return;
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(downloader->AssetsPath());
    engine::Debug::Log("[Loading] Assets Bundles URL: " + AssetBundleManager::BaseDownloadingURL());
    engine::Object::Destroy(downloader.Get());
    KrovalSplashScreen::SetIsBundlesLoaded(true);
    co_yield AssetBundleManager::Initialize();
    holder->AddComponent<Localizer>();
}

engine::Routine Loading::StartAndLoading() {
    co_yield engine::WaitUntil{[] { return Localizer::Loaded(); }};
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    if (!FirstEnter()) {
        co_yield Load();
        co_return;
    }
    co_yield engine::WaitUntil{[] { return GameData::ServerDataReceived(); }};
    co_yield LoadPatternEntitiesFromBundles();
    if (ProfileInfo::ImportantUpdate()) {
        co_yield Load();
        co_return;
    }
    // Shared with the save's callback, which may outlive this routine.
    struct SaveState {
        bool done = false;
        bool result = false;
    };
    const auto save = std::make_shared<SaveState>();
    ProfileInfo::SaveToServer([save](Http::Response*, bool success) {
        save->result = success;
        save->done = true;
    });
    // Captured as a plain pointer: the frame's `save` keeps it alive.
    const SaveState* state = save.get();
    co_yield engine::WaitUntil{[state] { return state->done; }};
    if (!save->result) {
        GameData::CriticalError("Server data error");
        co_return;
    }
    ++ProfileInfo::launchesCount;
    co_yield Load();
}

engine::Task<> Loading::LoadPatternEntitiesFromBundles() {
    engine::Debug::Log("[PatternStorage] Load patterns from bundle");
    const std::optional<std::vector<std::shared_ptr<PatternEntity>>> assets =
        co_await AssetBundleManager::LoadAllGameAssetsAsync<PatternEntity>(kPatternsBundle);
    if (!assets) throw std::runtime_error("[PatternStorage] the bundle of the patterns could not be opened");
    GameData::patternEntities.clear();
    for (const std::shared_ptr<PatternEntity>& asset : *assets) {
        if (!asset) continue;
        const std::optional<std::int32_t> id = asset->ParsedId();
        if (!id) {
            engine::Debug::LogError("cant parse id of pattern from bundles: " + asset->name());
            continue;
        }
        if (!GameData::patternInfos || !GameData::patternInfos->contains(*id)) {
            engine::Debug::LogError(fmt::format("GameData.patternInfos doesnt contain pattern with id <{0}>. Skip it!", *id));
            continue;
        }
        asset->Id = *id;
        GameData::patternEntities[*id] = asset;
    }
    GameData::patternTextureParams.clear();
    for (const auto& [id, asset] : GameData::patternEntities) GameData::patternTextureParams[id] = std::make_shared<Pattern>(id);
    std::vector<std::shared_ptr<PatternData>> sorted;
    sorted.reserve(GameData::patternEntities.size());
    for (const auto& [id, asset] : GameData::patternEntities) sorted.push_back(GameData::patternInfos->at(asset->Id));
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Position() < b->Position(); });
    GameData::patternsSortedByPosition = std::move(sorted);
    engine::Debug::Log(fmt::format("[PatternStorage] Loaded {0} patterns", GameData::patternEntities.size()));
}

engine::Routine Loading::Load() {
    co_yield engine::Resources::UnloadUnusedAssets();
    co_yield engine::WaitRealtime{kSceneChangePause};
    co_yield engine::WaitWhile{[] {
        const Http::BattleServer* report = Http::BattleServer::Instance();
        return report != nullptr && report->IsWaitingForBattleEnd();
    }};
    const std::string scene = g_loadScene && !g_loadScene->empty() ? *g_loadScene : GameData::HangarSceneName();
    if (GameData::IsGame(Game::Vyndral) && scene != GameData::HangarSceneName()) {
        for (std::int32_t step = 0; step < ScreenplaysSwitcher::CountSp(); ++step) {
            co_yield engine::WaitRealtime{static_cast<float>(ScreenplaysSwitcher::Delay())};
            ScreenplaysSwitcher::SwitchScreenplay();
        }
        ScreenplaysSwitcher::End();
    }
    LoadSceneAssetBundle(scene);
}

void Loading::LoadSceneAssetBundle(const std::string& sceneName) {
    if (!m_assetBundleManager) {
        engine::Debug::LogError("[Loading] no bundle manager to open " + sceneName);
        return;
    }
    const std::string bundle = engine::ToAsciiLower(fmt::format("{0}/{1}", EnumNames::Name(GameData::CurInterface()), sceneName));
    // The manager steps the operation to its end; nothing here outlives the scene to wait for it.
    m_assetBundleManager->LoadLevelAsync(bundle, sceneName, false, g_extraBindings);
}
