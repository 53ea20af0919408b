/*
 * Takes numbered screenshots on a key, on a timer or at start, all through GetScreenshot, which
 * runs the capture as a routine. Awake settles which instance lives, Start subscribes that one to
 * scene loads, and each load rebuilds the camera list that the capture switches off and on when
 * `hideGUI` is set.
 */
#include "src/core/screen_shoot.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen_capture.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_camera.h"

KR_COMPONENT(ScreenShoot, KR_FIELD(name), KR_FIELD(scale), KR_FIELD(instantShotKey), KR_FIELD(screenOnStart),
             KR_FIELD(hideGUI), KR_FIELD(useTimer), KR_FIELD(timerSeconds), KR_FIELD(timerShotKey),
             KR_FIELD(slowmoKey), KR_FIELD(slowmoRatio));

ScreenShoot* ScreenShoot::s_instance = nullptr;

void ScreenShoot::Awake() {
    if (s_instance != nullptr && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    if (!IsEditMode()) engine::DontDestroyOnLoad(gameObject());
}

void ScreenShoot::Start() {
    // A duplicate rejected in Awake must neither subscribe nor take the start shot.
    if (s_instance != this) return;
    engine::SceneManager::sceneLoaded += {this, &ScreenShoot::OnSceneLoaded};
    m_subscribed = true;
    if (screenOnStart) GetScreenshot();
}

void ScreenShoot::OnDestroy() {
    // Start may never have subscribed, as with a duplicate, so the flag decides.
    if (m_subscribed) engine::SceneManager::sceneLoaded -= {this, &ScreenShoot::OnSceneLoaded};
    if (s_instance == this) s_instance = nullptr;
}

void ScreenShoot::Update() {
    if (engine::Input::GetKeyDown(slowmoKey)) {
        // The current time scale tells which way to toggle, with no flag kept; the comparison is
        // approximate because both are floats.
        const bool slow = engine::Mathf::Approximately(engine::Time::timeScale(), slowmoRatio);
        engine::Time::SetTimeScale(slow ? 1.0f : slowmoRatio);
    }
    if (engine::Input::GetKeyUp(instantShotKey)) GetScreenshot();
    if (engine::Input::GetKeyUp(timerShotKey)) {
        useTimer = !useTimer;
        // Counts a full interval from the key press, so switching the timer on does not shoot at
        // once.
        m_shootTime = engine::Time::time() + timerSeconds;
    }
    if (useTimer && m_shootTime < engine::Time::time()) {
        // Counted from now, not from the missed moment, so a long frame gives one shot and no
        // burst to catch up.
        m_shootTime = engine::Time::time() + timerSeconds;
        GetScreenshot();
    }
}

void ScreenShoot::GetScreenshot() { StartRoutine(TakeScreenshot()); }

void ScreenShoot::OnSceneLoaded(engine::Scene) {
    m_guiCameras.clear();
    for (ui::UICamera* camera : engine::FindObjectsOfType<ui::UICamera>(true)) m_guiCameras.emplace_back(camera);
}

engine::Routine ScreenShoot::TakeScreenshot() {
    ++m_index;
    // Named before any wait, so a shot started meanwhile gets its own number. The first default
    // name is "Screenshot_1.png".
    const std::string filename = fmt::format("{0}_{1}.png", name, m_index);
    if (hideGUI) {
        for (const auto& camera : m_guiCameras) {
            if (camera) camera->SetEnabled(false);
        }
        // Only the hiding path waits; otherwise the capture is requested in the routine's first
        // step.
        co_yield engine::EndOfFrame{};
    }
    engine::ScreenCapture::CaptureScreenshot(filename, scale);
    if (hideGUI) {
        for (const auto& camera : m_guiCameras) {
            if (camera) camera->SetEnabled(true);
        }
    }
    engine::Debug::Log(fmt::format("{0} taken!", filename));
}
