// `ScreenShoot`: the developers' screenshot taker with a slow-motion toggle. Keys: `instantShotKey`
// takes a shot when released, `timerShotKey` toggles a shot every `timerSeconds`, `slowmoKey`
// toggles the time scale between 1 and `slowmoRatio`. One at a time (a second one removes its own
// object); it survives scene loads and refills its list of interface cameras on each. Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace ui {
class UICamera;
}  // namespace ui

class ScreenShoot : public engine::Behaviour {
public:
    std::string name = "Screenshot";
    int scale = 1;
    engine::KeyCode instantShotKey = engine::KeyCode::F12;
    bool screenOnStart = false;
    bool hideGUI = false;
    bool useTimer = false;
    float timerSeconds = 1.0f;
    engine::KeyCode timerShotKey = engine::KeyCode::F11;
    engine::KeyCode slowmoKey = engine::KeyCode::P;
    float slowmoRatio = 0.0f;

    static ScreenShoot* instance() { return s_instance; }
    // There is no editor in this build.
    static bool IsEditMode() { return false; }

    // Starts the screenshot routine.
    void GetScreenshot();
    // The interface cameras of the loaded scenes.
    void OnSceneLoaded(engine::Scene scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<ui::UICamera>>& guiCameras() const { return m_guiCameras; }
    int index() const { return m_index; }

private:
    engine::Routine TakeScreenshot();

    static ScreenShoot* s_instance;
    std::vector<engine::Ref<ui::UICamera>> m_guiCameras;
    int m_index = 0;
    float m_shootTime = 0.0f;
    bool m_subscribed = false;
};
