#include "src/startup/loading.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/di/injector.h"
#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/core/enum_names.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/startup/asset_bundle_downloader.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/hangar_entry.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/title_resources.h"

KR_COMPONENT(Loading);

namespace {

Loading* g_instance = nullptr;
std::optional<std::string> g_loadScene;
std::string g_previousScene;
di::ExtraBindings g_extraBindings;
bool g_isAssetsManagerLoaded = false;

bool FirstEnter() { return UpwardLink<HangarEntry>::Get().FirstEnter(); }

}  // namespace

Loading* Loading::Instance() { return g_instance; }
const std::string& Loading::PreviousScene() { return g_previousScene; }
const di::ExtraBindings& Loading::ExtraBindings() { return g_extraBindings; }

void Loading::LoadScene(std::string scene, di::ExtraBindings extraBindings) {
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

void Loading::Inject(di::Injector& injector) { m_assetBundleManager = injector.Resolve<AssetBundleManager>(); }

void Loading::Awake() { g_instance = this; }

void Loading::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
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
        if (box && overlay != nullptr) {
            engine::GameObject* made = engine::Instantiate(*box, overlay->transform());
            if (made != nullptr) made->transform()->SetLocalPosition(engine::Vector3::zero());
        } else {
            engine::Debug::LogError(fmt::format("MessageBox not found at 'Resources/{0}'!", path));
        }
    }
    KrovalSplashScreen::SetActive(true, !FirstEnter());
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    if (!g_isAssetsManagerLoaded) co_yield DownloadBundles();
    co_yield StartAndLoading();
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
    g_isAssetsManagerLoaded = true;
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
    ProfileInfo::SaveToServer([save](Http::Response&, bool success) {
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

engine::Routine Loading::Load() {
    co_yield engine::Resources::UnloadUnusedAssets();
    co_yield engine::WaitRealtime{kSceneChangePause};
    co_yield engine::WaitWhile{[] {
        const Http::BattleServer* report = engine::FindObjectOfType<Http::BattleServer>();
        return report != nullptr && report->IsWaitingForBattleEnd();
    }};
    const std::string scene = g_loadScene && !g_loadScene->empty() ? *g_loadScene : GameData::HangarSceneName();
    // The open scene goes with this routine, so the request is forgotten before the load.
    g_loadScene.reset();
    LoadSceneAssetBundle(scene);
}

void Loading::LoadSceneAssetBundle(const std::string& sceneName) {
    if (!m_assetBundleManager) {
        engine::Debug::LogError("[Loading] no bundle manager to open " + sceneName);
        return;
    }
    const std::string bundle = engine::ToAsciiLower(fmt::format("{0}/{1}", EnumNames::Name(GameData::CurInterface()), sceneName));
    // The manager steps the operation to its end; nothing here outlives the scene to wait for it.
    m_assetBundleManager->LoadLevelAsync(bundle, sceneName, false);
}
