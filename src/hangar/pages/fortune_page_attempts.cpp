// The wheel's attempts: the profile's "WheelOfFortune" section and the local online-time wait.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/debug.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/hangar/pages/fortune_wheel_controller.h"

namespace {

// A key missing from the profile reads as 0: no attempts left, no reward waiting.
std::int32_t WheelValue(const char* key) {
    const auto found = ProfileInfo::roulettParams.find(key);
    return found != ProfileInfo::roulettParams.end() ? found->second : 0;
}

// An unreadable stored time is reported once a run, not on every page start.
bool g_unreadableLastSpinLogged = false;

}  // namespace

std::int32_t FortunePage::AttemptsLeft() { return WheelValue("attempts"); }

std::int32_t FortunePage::Sector() { return WheelValue("sector"); }

std::int32_t FortunePage::ProfileTimeout() { return WheelValue("timeout"); }

// The longer of two waits counts, and 0 or less means the spin is due. With a profile timeout of
// 5000 at clock 4700 the server part is 300; a local timeout of 400 with 50 online leaves 350, so
// the result is 350. The subtractions are done in 64 bits so that they cannot overflow.
std::int32_t FortunePage::TimeToNextAttempt() {
    const auto server = static_cast<std::int64_t>(ProfileTimeout()) - static_cast<std::int64_t>(std::floor(GameData::CurrentTimeStamp()));
    const std::int64_t local = static_cast<std::int64_t>(FortuneWheelController::Timeout()) - FortuneWheelController::TimeOnline();
    return static_cast<std::int32_t>(std::max(server, local));
}

std::int32_t FortunePage::CurAttempt() {
    const std::int32_t perPeriod = GameData::roulettAttemptsCount;
    // The number of the spin now due: with 3 per period and 2 left it is 2. The clamp holds it at
    // 3 when none are left.
    return std::clamp(perPeriod - AttemptsLeft() + 1, 0, std::max(perPeriod, 0));
}

void FortunePage::CheckLastSpin() {
    const std::string stored = FortuneWheelController::LastTimeSpin();
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    // The whole text must be a number; "123abc" is refused.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        if (!g_unreadableLastSpinLogged) {
            engine::Debug::LogWarning("Unreadable LastTimeSpin \"" + stored + "\", taken as today");
            g_unreadableLastSpinLogged = true;
        }
        return;
    }
    constexpr std::int64_t kDay = 86'400;
    const auto today = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()) / kDay;
    // Compares day numbers, not elapsed time: second 86399 is day 0 and 86400 already day 1.
    if (seconds / kDay < today) FortuneWheelController::RefreshTimeout();
}
