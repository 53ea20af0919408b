// The server clock of `GameData`: the server's time taken from its answer, kept running with the
// engine's real-time counter (which counts through pauses), offered on the game clock and in Unix
// time.
#include <fmt/format.h>

#include "platform/engine/time.h"
#include "src/core/clock.h"
#include "src/core/text_lookup.h"
#include "src/data/game_data.h"

namespace {

// InitTime subtracts this offset and CorrectedCurrentTimeStamp adds it back, so both have to use
// the same value.
constexpr std::int64_t kMillisecondsFrom1970To1971 = GameData::TIME_BUGFIX_1970_SECONDS * 1000;
// The smallest date: 0001-01-01 00:00 UTC.
constexpr std::int64_t kMinDateMilliseconds = -62'135'596'800'000;

}  // namespace

// Until an answer arrives the year is 1, which InitTime refuses as older than the device's.
DateTime GameData::serverTime{kMinDateMilliseconds, DateTimeKind::Utc};
float GameData::serverTimeReceiveSinceStart = 0.0f;
bool GameData::timeLoaded = false;
double GameData::timeStamp = 0.0;
double GameData::deltaToRealTimeSinceStartup = 0.0;
bool GameData::timeGettingError = true;
float GameData::timeCorrection = 0.0f;

double GameData::CurrentTimeStamp() {
    if (GameData* data = instance()) return data->currentTimeStamp;
    return deltaToRealTimeSinceStartup + engine::Time::realtimeSinceStartup();
}

// Without an instance the distance to the real-time counter is stored, so the stamp keeps running:
// setting 1000 at counter 40 stores 960, and CurrentTimeStamp gives 1015 at counter 55.
void GameData::SetCurrentTimeStamp(double seconds) {
    if (GameData* data = instance()) {
        data->currentTimeStamp = seconds;
    } else {
        deltaToRealTimeSinceStartup = seconds - engine::Time::realtimeSinceStartup();
    }
}

DateTime GameData::CurrentDateTime() { return Clock::UnixTimeStampToDateTime(CurrentTimeStamp()); }

double GameData::CorrectedCurrentTimeStamp() {
    return Clock::DateTimeToUnixTimeStamp(CurrentDateTime().AddMilliseconds(kMillisecondsFrom1970To1971));
}

DateTime GameData::CorrectedDateTime() { return Clock::UnixTimeStampToDateTime(CorrectedCurrentTimeStamp()); }

DateTime GameData::ServerTime() { return serverTime; }

bool GameData::TimeLoaded() { return timeLoaded; }

bool GameData::TimeGettingError() { return timeGettingError; }

void GameData::ReceiveServerTime(std::int64_t time) {
    serverTime = Clock::UnixTimeStampToDateTime(static_cast<double>(time));
    // GameTimerTick measures the elapsed time from this reading, so it is taken together with the
    // server time.
    serverTimeReceiveSinceStart = engine::Time::realtimeSinceStartup();
    timeLoaded = true;
}

// Needs ReceiveServerTime first. A server year below the device's UTC year raises the error and
// leaves the stamps as they were.
void GameData::InitTime() {
    if (serverTime.Year() < DateTime::UtcNow().Year()) {
        timeGettingError = true;
        CriticalError(TextLookup::GetText("NTPConnectionError"));
        return;
    }
    timeStamp = static_cast<double>(serverTime.milliseconds - kMillisecondsFrom1970To1971) / 1000.0;
    if (GameData* data = instance()) data->currentTimeStamp = timeStamp;
    timeGettingError = false;
}

void GameData::GameTimerTick() {
    // Recomputed from the fixed base instead of adding a second per tick, so late ticks build up
    // no drift: base 1000 received at counter 20 gives 1030 at counter 50.
    currentTimeStamp = timeStamp + (engine::Time::realtimeSinceStartup() - serverTimeReceiveSinceStart);
}

float GameData::GetCorrectedTime() const { return engine::Time::time() + timeCorrection; }

void GameData::OnApplicationPause(bool paused) {
    const float now = engine::Time::realtimeSinceStartup();
    if (paused) {
        lastPausedAt = now;
    } else {
        // Pausing at 100 and resuming at 130 adds 30 to what GetCorrectedTime returns.
        timeCorrection += now - lastPausedAt;
    }
}
