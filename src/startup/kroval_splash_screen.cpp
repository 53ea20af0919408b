#include "src/startup/kroval_splash_screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/mathf.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/waiting_indicator_base.h"
#include "src/startup/advice_source.h"
#include "src/startup/localizer.h"
#include "src/startup/title_resources.h"

KR_COMPONENT(KrovalSplashScreen, KR_FIELD(wrapper), KR_FIELD(lblLoading), KR_FIELD(lblSplashAdvice),
             KR_FIELD(waitingIndicatorParent), KR_FIELD(downloadBundlesProgressBar),
             KR_FIELD(downloadBundlesProgressText), KR_FIELD(downloadBundlesTextColor),
             KR_FIELD(downloadBundlesValueColor), KR_FIELD(waitingIndicator));

namespace {

KrovalSplashScreen* g_krovalSplashScreen = nullptr;
bool g_isBundlesLoaded = true;
std::int64_t g_fullBytes = 0;
std::int64_t g_downloadedBytes = 0;

constexpr const char* kDefaultProgressFormat = "{0}{1}{2}% ({3}MiB / {4}MiB)";

std::string ColorCode(engine::Color color) { return HelpTools::ToSpriteColorFormatString(color, "^C"); }

}  // namespace

KrovalSplashScreen* KrovalSplashScreen::Instance() { return g_krovalSplashScreen; }

void KrovalSplashScreen::Awake() {
    if (g_krovalSplashScreen != nullptr && g_krovalSplashScreen != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_krovalSplashScreen = this;
    engine::DontDestroyOnLoad(gameObject());
    transform()->SetLocalPosition(engine::Vector3::zero());
    std::string objectName = gameObject()->name();
    for (std::size_t at; (at = objectName.find("(Clone)")) != std::string::npos;) objectName.erase(at, 7);
    gameObject()->SetName(objectName);
    if (downloadBundlesProgressBar) downloadBundlesProgressBar->gameObject()->SetActive(!g_isBundlesLoaded);
    if (downloadBundlesProgressText) downloadBundlesProgressText->SetText("");
    SetLabelsVisibility(false);
    if (!waitingIndicator) {
        const auto stored = engine::Resources::Load<engine::ObjectTemplate>(TitleResources::Path(RESOURCES_PATH, "WaitingIndicator"));
        engine::Transform* parent = waitingIndicatorParent ? waitingIndicatorParent->transform() : transform();
        if (stored) {
            if (engine::GameObject* made = engine::Instantiate(*stored, parent)) {
                made->transform()->SetLocalPosition(engine::Vector3::zero());
                waitingIndicator = made->GetComponent<WaitingIndicatorBase>();
            }
        }
    }
}

void KrovalSplashScreen::OnDestroy() {
    if (g_krovalSplashScreen == this) g_krovalSplashScreen = nullptr;
}

void KrovalSplashScreen::SetActive(bool en, bool showLabels) {
    if (g_krovalSplashScreen == nullptr) {
        engine::Debug::LogError("SplashScreen.Instance == null!");
        return;
    }
    if (en && IsShowed()) return;
    if (g_krovalSplashScreen->wrapper) g_krovalSplashScreen->wrapper->SetActive(en);
    SetLabelsVisibility(showLabels);
}

void KrovalSplashScreen::SetActiveWaitingIndicator(bool en, engine::Transform* parent,
                                                   std::optional<engine::Vector3> defaultPosition) {
    if (g_krovalSplashScreen == nullptr) {
        engine::Debug::LogError("SetActiveWaitingIndicator(). Instance == null!!!");
        return;
    }
    WaitingIndicatorBase* indicator = g_krovalSplashScreen->WaitingIndicator();
    if (indicator == nullptr) {
        engine::Debug::LogError("SetActiveWaitingIndicator(). Instance.waitingIndicator == null!!!");
        return;
    }
    if (en) {
        indicator->Show(parent, defaultPosition);
    } else {
        indicator->Hide();
    }
}

void KrovalSplashScreen::SetLabelsVisibility(bool en) {
    if (g_krovalSplashScreen == nullptr) return;
    const ProgressBar* bar = g_krovalSplashScreen->downloadBundlesProgressBar.Get();
    const bool barShown = bar != nullptr && bar->gameObject()->activeInHierarchy();
    std::string loading;
    std::string advice;
    if (en && !barShown) {
        loading = Localizer::GetText("lblDownloading");
        advice = UpwardLink<AdviceSource>::Get().RandomAdvice();
    }
    if (g_krovalSplashScreen->lblLoading) g_krovalSplashScreen->lblLoading->SetText(loading);
    if (g_krovalSplashScreen->lblSplashAdvice) g_krovalSplashScreen->lblSplashAdvice->SetText(advice);
}

bool KrovalSplashScreen::IsShowed() {
    return g_krovalSplashScreen != nullptr && g_krovalSplashScreen->wrapper && g_krovalSplashScreen->wrapper->activeSelf();
}

bool KrovalSplashScreen::IsBundlesLoaded() { return g_isBundlesLoaded; }
void KrovalSplashScreen::SetIsBundlesLoaded(bool value) { g_isBundlesLoaded = value; }
std::int64_t KrovalSplashScreen::LoadedBundlesFullSizeInBytes() { return g_fullBytes; }
void KrovalSplashScreen::SetLoadedBundlesFullSizeInBytes(std::int64_t bytes) { g_fullBytes = bytes; }
std::int64_t KrovalSplashScreen::LoadedBundlesDownloadedSizeInBytes() { return g_downloadedBytes; }
void KrovalSplashScreen::SetLoadedBundlesDownloadedSizeInBytes(std::int64_t bytes) { g_downloadedBytes = bytes; }
float KrovalSplashScreen::LoadedBundlesFullSize() { return static_cast<float>(g_fullBytes) / static_cast<float>(BYTES_IN_MB); }
float KrovalSplashScreen::LoadedBundlesDownloadedSize() {
    return static_cast<float>(g_downloadedBytes) / static_cast<float>(BYTES_IN_MB);
}

WaitingIndicatorBase* KrovalSplashScreen::WaitingIndicator() const { return waitingIndicator.Get(); }
void KrovalSplashScreen::SetWaitingIndicator(WaitingIndicatorBase* indicator) { waitingIndicator = indicator; }

void KrovalSplashScreen::Update() {
    ProgressBar* bar = downloadBundlesProgressBar.Get();
    if (!IsShowed() || bar == nullptr) return;
    engine::GameObject* barObject = bar->gameObject();
    if (g_isBundlesLoaded) {
        if (barObject->activeSelf()) barObject->SetActive(false);
        return;
    }
    const float total = LoadedBundlesFullSize();
    if (engine::Mathf::Approximately(total, 0.0f)) {
        barObject->SetActive(false);
        return;
    }
    if (!barObject->activeSelf()) barObject->SetActive(true);
    const float downloaded = LoadedBundlesDownloadedSize();
    const float fraction = downloaded / total;
    bar->SetPercentage(fraction);
    if (downloadBundlesProgressText) DrawProgressText(fraction, downloaded, total);
    if (engine::Mathf::Approximately(fraction, 1.0f)) barObject->SetActive(false);
}

void KrovalSplashScreen::DrawProgressText(float fraction, float downloaded, float total) {
    if (m_progressString.empty()) {
        m_progressString = kDefaultProgressFormat;
        if (Localizer::Loaded()) {
            static const std::string kPlaces[] = {"{0}", "{1}", "{2}", "{3}", "{4}"};
            m_progressString = Localizer::GetText("lblDownloadBundlesText", kPlaces);
        }
    }
    const int percent = static_cast<int>(std::floor(std::clamp(fraction * 100.0f, 0.0f, 100.0f)));
    const std::string textColor = ColorCode(downloadBundlesTextColor);
    const std::string valueColor = ColorCode(downloadBundlesValueColor);
    const std::string downloadedText = fmt::format("{0:.2f}", downloaded);
    const std::string totalText = fmt::format("{0:.2f}", total);
    try {
        downloadBundlesProgressText->SetText(
            fmt::format(fmt::runtime(m_progressString), textColor, valueColor, percent, downloadedText, totalText));
    } catch (const fmt::format_error& error) {
        // A translation whose marks are no format places: the default line serves for the rest of the run.
        engine::Debug::LogError(fmt::format("[KrovalSplashScreen] download line \"{0}\": {1}", m_progressString, error.what()));
        m_progressString = kDefaultProgressFormat;
    }
}
