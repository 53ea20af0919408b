/*
 * Keeps the wheel's local wait in engine::Prefs, together with a counter of timer ticks in memory.
 * The online time is the stored part plus that counter, which OnTimerTick raises and from time to
 * time moves into the prefs. Where counting goes on, a save must be followed by ResetTimer, or the
 * same ticks count twice. Without prefs, numbers read as 0 and writes are dropped.
 */
#include "src/hangar/pages/fortune_wheel_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/prefs.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/hangar/pages/fortune_page.h"

KR_COMPONENT(FortuneWheelController);

namespace {

constexpr const char* kTimeout = "Timeout";
constexpr const char* kTimeOnline = "TimeOnline";
constexpr const char* kLastTimeSpin = "LastTimeSpin";

std::string NowText() { return fmt::format("{0}", static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp())); }

std::int32_t Stored(const char* key) {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs != nullptr ? prefs->GetInt(key, 0) : 0;
}

void Store(const char* key, std::int32_t value) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(key, value);
}

}  // namespace

std::int32_t FortuneWheelController::Timeout() { return Stored(kTimeout); }

void FortuneWheelController::SetTimeout(std::int32_t seconds) { Store(kTimeout, seconds); }

std::int32_t FortuneWheelController::TimeOnline() { return Stored(kTimeOnline) + timerCount; }

void FortuneWheelController::SetTimeOnline(std::int32_t seconds) { Store(kTimeOnline, seconds); }

std::string FortuneWheelController::LastTimeSpin() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    // With nothing stored the present time is given, so CheckLastSpin sees a spin of today and
    // leaves the timeout alone.
    return prefs != nullptr && prefs->HasKey(kLastTimeSpin) ? prefs->GetString(kLastTimeSpin) : NowText();
}

void FortuneWheelController::SetLastTimeSpin(const std::string& text) {
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetString(kLastTimeSpin, text);
}

// Stores a remaining duration, not a moment: a profile timeout of 5000 at clock 4700 gives 300. It
// is negative once the timeout has passed.
void FortuneWheelController::RefreshTimeout() {
    const double now = std::floor(GameData::CurrentTimeStamp());
    SetTimeout(static_cast<std::int32_t>(static_cast<double>(FortunePage::ProfileTimeout()) - now));
}

void FortuneWheelController::SaveLastTimeSpin() { SetLastTimeSpin(NowText()); }

void FortuneWheelController::SaveTimeOnline() { Store(kTimeOnline, Stored(kTimeOnline) + timerCount); }

void FortuneWheelController::ResetTimeOnline() {
    // Ticks left in the counter would otherwise still show up in TimeOnline.
    ResetTimer();
    SetTimeOnline(0);
}

void FortuneWheelController::Listen(bool listen) {
    const Dispatcher::EventSubscribeHandler handler{this, &FortuneWheelController::OnTimerTick};
    // Removed first in either case, so that OnEnable followed by a gain of focus does not count
    // each tick twice.
    Dispatcher::Unsubscribe(EventId::TimerTick, handler);
    if (listen) Dispatcher::Subscribe(EventId::TimerTick, handler, Dispatcher::NORMAL_PRIORITY);
}

void FortuneWheelController::OnEnable() { Listen(true); }

void FortuneWheelController::Start() {
    // The counter outlives a hangar reload; saved here, it must not count a second time.
    SaveTimeOnline();
    ResetTimer();
}

void FortuneWheelController::OnDisable() { Listen(false); }

// Time without focus does not count, and regaining it must not revive a disabled component.
void FortuneWheelController::OnApplicationFocus(bool focused) { Listen(focused && isActiveAndEnabled()); }

void FortuneWheelController::OnApplicationQuit() {
    SaveTimeOnline();
    Listen(false);
}

void FortuneWheelController::OnTimerTick(EventId, EventInfo*) {
    ++timerCount;
    // The 60th tick writes the prefs, which spares a write on the 59 before it.
    if (timerCount <= 59) return;
    SaveTimeOnline();
    ResetTimer();
}
