// `Loading`: the controller of the loading scene. It runs the client's start-up (overlay and
// message box, the bundle download, the bundle manager and the texts, the wait for the server
// options, the first profile save) and every change of scene, which passes through the loading
// scene and opens the target from the title's bundle. A component of the loading scene; the
// scene to open, the extra bindings and the once-per-run flags are process-wide. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/context.h"
#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "src/gui/pages/message_box.h"

class AssetBundleManager;
namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
}  // namespace ui

class Loading : public engine::Behaviour, public di::Injectable {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kLoadingSceneVY = "LoadingSceneVY";
    static constexpr float kSceneChangePause = 0.3f;
    static constexpr const char* kPatternsBundle = "patterns";
    static constexpr const char* kOtherBundle = "other";
    static constexpr const char* kAtlasesManagerAsset = "AtlasesManager";
    static constexpr const char* kAdvicesAsset = "Advices";
    // The object the install-attribution service delivers its callbacks to.
    static constexpr const char* kAttributionCallbacksName = "AppsFlyerTrackerCallbacks";

    // The content host's HTTPS address ("https://host:port"); a setting of the program.
    static inline std::string contentHost;
    // The development content host's plain-HTTP address ("http://host:port"); a setting as well.
    static inline std::string developmentContentHost;

    static Loading* Instance();
    static const std::string& PreviousScene();
    // The bindings the next scene's context gets first (a battle's matchmaker), or empty.
    static const di::ExtraBindings& ExtraBindings();

    // Opens `scene` (empty: the player's hangar) through the loading scene.
    static void LoadScene(std::string scene, di::ExtraBindings extraBindings = {});
    static void GotoLoadingScene();
    // The content bundles' source: "<content host>/assets/<title>/<version>/<platform>/".
    static void InitializeSourceURL();
    // The other two sources a build may choose instead: the development host's
    // "<host>/files/assets/<game>/<version>/<platform>/", and the content folder's
    // "AssetBundles/<platform>" (which takes neither argument into account).
    static void SetUrlForDevelopmentBuild(std::string_view game, std::string_view version);
    static void SetUrlForEditor(std::string_view game, std::string_view version);
    // The scene the next pass opens: kept until that scene has opened; nothing or empty is the hangar.
    static std::optional<std::string> SceneToLoad();
    // Back to the run's start: no scene asked for, none before. Tests start each one so.
    static void ForgetSceneRequest();

    // The download question in the device's system language, every "%%" replaced by `megaBytes`.
    static std::string GetCurrentLanguageText(std::string_view megaBytes);
    // Yes lets the download go on; any other answer quits.
    static void ShowDownloadSplashMessageBox(MessageBox::Answer answer);

    // The player agreed to the download question.
    bool isUserAgreeToDownload = false;
    // The music player, made when none exists.
    std::shared_ptr<engine::ObjectTemplate> musicBoxTemplate;
    // The install-attribution service's callback object, made when none exists.
    std::shared_ptr<engine::ObjectTemplate> attributionCallbacksTemplate;
    // The analytics and services objects, made once a run and kept across scenes.
    std::shared_ptr<engine::ObjectTemplate> analyticsTemplate;

    // The interface cameras on the controller's own object, taken when it wakes; the game data
    // reports them as the open scene's while the loading scene is open.
    render::Camera* GuiCamera() const;
    ui::UICamera* SpriteGuiCamera() const;

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine DownloadBundles();
    // Instantiates the asset of the title's bundle "other"; a missing one is logged.
    static engine::Routine InstantiateOtherAsset(const char* assetName);
    engine::Routine StartAndLoading();
    engine::Routine Load();
    // Fills the camouflage tables of the game data from the title's bundle "patterns"; assets without
    // an id or a catalogue record are logged and skipped. Throws when the bundle cannot be opened.
    engine::Task<> LoadPatternEntitiesFromBundles();
    // Asks the bundle manager for the scene; the open scene, and this routine with it, end when it opens.
    void LoadSceneAssetBundle(const std::string& sceneName);

    std::shared_ptr<AssetBundleManager> m_assetBundleManager;
    engine::Ref<render::Camera> m_guiCamera;
    engine::Ref<ui::UICamera> m_spriteGuiCamera;
};
