/*
 * Polls the screen in Update and turns differences from the remembered size and mode into events.
 * A new size starts a routine that waits two frames, narrows a screen wider than 16:9 and then
 * sends ResolutionChanged; a new mode sends WindowModeChanged at once. Two flags make Update stand
 * still while these routines run. The static methods classify the current ratio and need no
 * instance.
 */
#include "src/data/screen_extensions.h"

#include <cmath>

#include <fmt/format.h>
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/screen.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"

KR_COMPONENT(ScreenExtensions);

namespace {

float ScreenRatio() {
    // Both sides become float first; whole-number division would turn 1920 / 1080 into 1.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

}  // namespace

ScreenExtensions::AspectRatio ScreenExtensions::Aspect() { return AspectFor(ScreenRatio()); }

ScreenExtensions::AspectRatio ScreenExtensions::AspectFor(float aspect) {
    if (HelpTools::Approximately(aspect, 1.73f, 0.01f)) return AspectRatio::SixteenToNine;
    if (HelpTools::Approximately(aspect, 1.33f, 0.01f)) return AspectRatio::FourToThree;
    if (HelpTools::Approximately(aspect, 1.6f, 0.01f)) return AspectRatio::SixteenToTen;
    // Ratios that match no class end here too, such as 1.25 for 1280x1024, so callers get one of
    // the three values for any input.
    return AspectRatio::SixteenToNine;
}

// Narrow means low for its width: 2560x1080 has a ratio of 2.37 and counts, while 1920x1080 equals
// the limit and does not.
bool ScreenExtensions::IsNarrowScreen() { return ScreenRatio() > THE_MOST_NARROW_RESOLUTION; }

void ScreenExtensions::LogScreen() {
    if (!engine::Debug::isDebugBuild()) return;
    const engine::Resolution current = engine::Screen::currentResolution();
    engine::Debug::Log(fmt::format("ScreenExtensions: fullScreen = {0}, screen {1}x{2}, resolution {3}x{4}",
                                   engine::Screen::fullScreen() ? "True" : "False", engine::Screen::width(),
                                   engine::Screen::height(), current.width, current.height));
}

void ScreenExtensions::Awake() {
    // Remembered before the fix below starts, so that Update later sees the corrected size as a
    // change and has it announced.
    width = engine::Screen::width();
    height = engine::Screen::height();
    state = engine::Screen::fullScreen() ? State::Fullscreen : State::Window;
    Dispatcher::Subscribe(EventId::WindowModeChanged, {this, &ScreenExtensions::OnWindowModeChanged},
                          Dispatcher::NORMAL_PRIORITY);
    LogScreen();
    if (IsNarrowScreen()) StartRoutine(FixForNarrowScreen());
}

void ScreenExtensions::OnDestroy() {
    // Must name the same object and method as the subscription in Awake, so that the dispatcher
    // does not call a destroyed component.
    Dispatcher::Unsubscribe(EventId::WindowModeChanged, {this, &ScreenExtensions::OnWindowModeChanged});
}

void ScreenExtensions::Update() {
    // A mode change during this pause is not lost, because the stored state is compared again once
    // both flags are clear.
    if (isExecutingNarrowScreenFix || isChangingResolution) return;
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        width = engine::Screen::width();
        height = engine::Screen::height();
        if (m_resolutionChangingRoutine) StopRoutine(m_resolutionChangingRoutine);
        m_resolutionChangingRoutine = StartRoutine(OnResolutionChange());
    }
    const bool fullScreen = engine::Screen::fullScreen();
    // True when screen and state disagree: full screen while the state says Window, or windowed
    // while it says Fullscreen.
    if (fullScreen == (state == State::Window)) {
        state = fullScreen ? State::Fullscreen : State::Window;
        if (engine::Debug::isDebugBuild()) {
            engine::Debug::Log(fullScreen ? "ScreenExtensions: Window mode changed to fullscreen"
                                          : "ScreenExtensions: Window mode changed to window");
        }
        // Sent after the state is updated, so listeners read the new mode. This component listens
        // as well and logs the screen.
        Dispatcher::SendLocalEvent(EventId::WindowModeChanged);
    }
}

engine::Routine ScreenExtensions::FixForNarrowScreen() {
    isExecutingNarrowScreenFix = true;
    if (engine::Debug::isDebugBuild()) engine::Debug::Log("ScreenExtensions.FixForNarrowScreen");
    // A height of 1080 gives 1920. Cutting matters: 768 gives 1365.33 and so 1365, just under the
    // limit, whereas 1366 would count as too wide again.
    const int fixedWidth = static_cast<int>(static_cast<float>(engine::Screen::height()) * THE_MOST_NARROW_RESOLUTION);
    engine::Screen::SetResolution(fixedWidth, engine::Screen::height(), engine::Screen::fullScreen());
    // The flag stays set across two frames, so Update does not react to the size while the request
    // takes effect.
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    isExecutingNarrowScreenFix = false;
}

engine::Routine ScreenExtensions::OnResolutionChange() {
    isChangingResolution = true;
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    // Tested after the wait, on the size the screen has by then. A corrected width differs from
    // the one Update remembered, so it leads to another pass.
    if (IsNarrowScreen()) co_yield FixForNarrowScreen();
    if (engine::Debug::isDebugBuild()) {
        engine::Debug::Log(fmt::format("{0}.{1}: {2}x{3}. Screen.fullScreen = {4}", "ScreenExtensions",
                                       "OnResolutionChange", engine::Screen::width(), engine::Screen::height(),
                                       engine::Screen::fullScreen() ? "True" : "False"));
    }
    // Cleared before the event, so Update is no longer held back when listeners respond to the new
    // size.
    isChangingResolution = false;
    Dispatcher::SendLocalEvent(EventId::ResolutionChanged);
}

void ScreenExtensions::OnWindowModeChanged(EventId, EventInfo*) { LogScreen(); }
