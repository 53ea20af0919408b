// `KrovalSplashScreen`: the full-screen loading overlay: splash, loading caption and advice, the
// progress bar of the first bundle download and the waiting indicator every screen shows while it
// waits for the game server. One per run, made by the start-up from the title's template and kept
// across scene loads (a second copy destroys itself). Its static operations act on the one
// instance. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class ProgressBar;
class WaitingIndicatorBase;

namespace engine {
class Transform;
}
namespace ui {
class TextMesh;
}

class KrovalSplashScreen : public engine::Behaviour {
public:
    static constexpr double BYTES_IN_MB = 1048576.0;
    static constexpr const char* RESOURCES_PATH = "Other";

    // A random advice for the advice line; the hangar's advice holder installs it. Unset: none.
    static inline std::function<std::string()> randomAdvice;

    // Set in the template.
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::TextMesh> lblLoading;
    engine::Ref<ui::TextMesh> lblSplashAdvice;
    engine::Ref<engine::GameObject> waitingIndicatorParent;
    engine::Ref<ProgressBar> downloadBundlesProgressBar;
    engine::Ref<ui::TextMesh> downloadBundlesProgressText;
    engine::Color downloadBundlesTextColor = engine::Color::white();
    engine::Color downloadBundlesValueColor = engine::Color::white();
    engine::Ref<WaitingIndicatorBase> waitingIndicator;

    static KrovalSplashScreen* Instance();

    static void SetActive(bool en, bool showLabels);
    static void SetActiveWaitingIndicator(bool en, engine::Transform* parent = nullptr,
                                          std::optional<engine::Vector3> defaultPosition = std::nullopt);
    static void SetLabelsVisibility(bool en);
    static bool IsShowed();

    static bool IsBundlesLoaded();
    static void SetIsBundlesLoaded(bool value);
    static std::int64_t LoadedBundlesFullSizeInBytes();
    static void SetLoadedBundlesFullSizeInBytes(std::int64_t bytes);
    static std::int64_t LoadedBundlesDownloadedSizeInBytes();
    static void SetLoadedBundlesDownloadedSizeInBytes(std::int64_t bytes);
    static float LoadedBundlesFullSize();
    static float LoadedBundlesDownloadedSize();

    WaitingIndicatorBase* WaitingIndicator() const;
    void SetWaitingIndicator(WaitingIndicatorBase* indicator);
    engine::GameObject* Wrapper() const { return wrapper.Get(); }

    void Awake() override;
    void OnDestroy() override;
    // Draws the download progress while the overlay is shown.
    void Update() override;

private:
    void DrawProgressText(float fraction, float downloaded, float total);

    std::string m_progressString;
};
