// `ScreenExtensions`: watches the screen. Classifies its aspect ratio for layout code, asks for a
// 16:9 resolution when the screen is wider than that, and announces resolution and window-mode
// changes (`ResolutionChanged`, `WindowModeChanged`). A scene component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"

class EventInfo;

class ScreenExtensions : public engine::Behaviour {
public:
    enum class AspectRatio : std::int32_t { SixteenToNine = 0, FourToThree = 1, SixteenToTen = 2 };
    KR_ENUM_NAMES_IN_CLASS(AspectRatio, SixteenToNine, FourToThree, SixteenToTen)
    enum class State : std::int32_t { Fullscreen = 0, Window = 1 };
    KR_ENUM_NAMES_IN_CLASS(State, Fullscreen, Window)

    static constexpr float THE_MOST_NARROW_RESOLUTION = 16.0f / 9.0f;

    // The main camera's class; the headless camera fills the screen, so its aspect is the screen's.
    static AspectRatio Aspect();
    static AspectRatio AspectFor(float aspect);
    static bool IsNarrowScreen();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Routine FixForNarrowScreen();
    engine::Routine OnResolutionChange();

    std::int32_t width = 0;
    std::int32_t height = 0;
    State state = State::Window;

private:
    void OnWindowModeChanged(EventId id, EventInfo* info);
    static void LogScreen();

    engine::RoutineHandle m_resolutionChangingRoutine{};
    bool isExecutingNarrowScreenFix = false;
    bool isChangingResolution = false;
};
