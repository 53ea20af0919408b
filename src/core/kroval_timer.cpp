/*
 * Runs handlers once the corrected game time reaches the second they were filed under. `Subscribe`
 * puts them into a map sorted by time; the repeating tick moves `g_lastTime` on, runs the seconds
 * that were passed over, then the current one, and drops each after its run. The map belongs to
 * the file and not to the component, so subscriptions outlast a destroyed timer and wait for the
 * next one. Nothing here is locked: calls must come from the thread that ticks.
 */
#include "src/core/kroval_timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/game_data_link.h"

KR_COMPONENT(KrovalTimer, KR_FIELD(showLogs));

namespace {

using engine::Debug;

// Sorted keys let the tick stop at the first second not yet passed; within a second, handlers run
// in the order they subscribed.
std::map<std::int64_t, std::vector<KrovalTimer::Action>> g_handlersByTime;
// -1 stands for no tick yet; until the first one, `Subscribe` accepts any time from 0 up.
std::int64_t g_lastTime = -1;
KrovalTimer* g_krovalTimer = nullptr;
// Reused by every tick, so collecting the missed times allocates only while the backlog grows.
std::vector<std::int64_t> g_missed;

std::string DateText(double unixSeconds) {
    const DateTime date = Clock::UnixTimeStampToDateTime(unixSeconds);
    return fmt::format("{0:02}/{1:02}/{2:04} {3:02}:{4:02}:{5:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

}  // namespace

KrovalTimer* KrovalTimer::Instance() { return g_krovalTimer; }

bool KrovalTimer::ShowLogs() { return g_krovalTimer != nullptr && g_krovalTimer->showLogs; }

std::int64_t KrovalTimer::LastTime() { return g_lastTime; }

void KrovalTimer::Awake() {
    g_krovalTimer = this;
    // A new timer counts from its own first tick, not from a second a timer before it reached.
    g_lastTime = -1;
    InvokeRepeating(&KrovalTimer::OnTimerTick, 0.0f, 1.0f);
}

void KrovalTimer::OnDestroy() {
    // A newer timer may have taken the place in its `Awake` already; its pointer must stay.
    if (g_krovalTimer == this) g_krovalTimer = nullptr;
    CancelInvoke(&KrovalTimer::OnTimerTick);
}

void KrovalTimer::OnTimerTick() {
    // Sent before the time moves on, so a listener that asks `LastTime` still gets the previous
    // tick's second.
    Dispatcher::Send(EventId::TimerTick, nullptr, Dispatcher::EventTargetType::Local);
    // Rounds up: at 100.2 the current second is 101, and handlers filed under 101 run on this
    // tick.
    g_lastTime = static_cast<std::int64_t>(std::ceil(GameDataLink::CorrectedCurrentTimeStamp()));
    if (g_handlersByTime.empty()) return;
    if (ShowLogs()) Debug::LogWarning("OnHangarTimerTick = " + DateText(static_cast<double>(g_lastTime)));
    g_missed.clear();
    // The keys are gathered first because `RunTime` erases entries and actions may add some, which
    // would upset this loop. With keys 101, 103, 105, 108 and the time at 105, it gathers 101 and
    // 103; 105 runs last and 108 waits.
    for (const auto& [time, actions] : g_handlersByTime) {
        if (time >= g_lastTime) break;
        g_missed.push_back(time);
    }
    if (!g_missed.empty()) {
        if (ShowLogs()) Debug::Log("Invoking missed delegates");
        for (std::size_t i = 0; i < g_missed.size(); ++i) RunTime(g_missed[i]);
    }
    RunTime(g_lastTime);
}

void KrovalTimer::RunTime(std::int64_t time) {
    auto it = g_handlersByTime.find(time);
    if (it == g_handlersByTime.end()) return;
    // The actions may change the map while they run; they do not change this pass.
    std::vector<Action> actions = it->second;
    for (const Action& action : actions) {
        // `Subscribe` does not turn away an empty handler, so one can turn up here.
        if (!action) continue;
        // A failing action is reported and the others still run; the time goes after this one pass.
        try {
            action();
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("KrovalTimer: an action at {0} failed: {1}", time, error.what()));
        } catch (...) {
            Debug::LogError(fmt::format("KrovalTimer: an action at {0} failed", time));
        }
    }
    if (ShowLogs()) Debug::LogError(fmt::format("Timer Unsubscribe on time {0}", DateText(static_cast<double>(time))));
    // Erased by key, since an action that unsubscribes may already have removed the entry and left
    // `it` invalid.
    g_handlersByTime.erase(time);
}

void KrovalTimer::Subscribe(std::int64_t timeToRing, Action handler, bool timeToRingIsServerBuggedTime) {
    // The map holds the shifted time. `Unsubscribe` with a time looks it up as given, so such a
    // handler is found only under the shifted value.
    const std::int64_t time = timeToRingIsServerBuggedTime ? timeToRing + Clock::YEAR_SECONDS : timeToRing;
    // The current second is refused too: its handlers have had their run, and a new one would be
    // late.
    if (time <= g_lastTime) {
        Debug::LogError(fmt::format("Can't Subscribe on passed time {0}!", time));
        return;
    }
    std::vector<Action>& actions = g_handlersByTime[time];
    // Duplicates are looked for within one second only; the same handler may wait at several
    // times.
    if (std::find(actions.begin(), actions.end(), handler) != actions.end()) {
        Debug::LogWarning("Ignore second subscribe to Timer!");
        return;
    }
    if (ShowLogs()) Debug::Log(fmt::format("Timer Subscribe on time {0}", DateText(static_cast<double>(time))));
    actions.push_back(std::move(handler));
}

void KrovalTimer::Unsubscribe(std::int64_t timeToRing, const Action& handler) {
    if (!handler) return;
    auto it = g_handlersByTime.find(timeToRing);
    if (it == g_handlersByTime.end()) return;
    auto slot = std::find(it->second.begin(), it->second.end(), handler);
    if (slot == it->second.end()) return;
    // Emptied first and removed by `CleanUp`, which also drops the second when no handler is left.
    slot->Reset();
    if (ShowLogs()) Debug::Log(fmt::format("Timer Unsubscribe on time {0}", DateText(static_cast<double>(timeToRing))));
    CleanUp();
}

void KrovalTimer::Unsubscribe(const Action& handler) {
    if (!handler) return;
    // Clears the handler from all times. Slots are only emptied inside the loops, as erasing here
    // would invalidate their iterators.
    for (auto& [time, actions] : g_handlersByTime) {
        for (Action& slot : actions) {
            if (slot && slot == handler) {
                slot.Reset();
                if (ShowLogs()) Debug::Log(fmt::format("Timer Unsubscribe on time {0}", DateText(static_cast<double>(time))));
            }
        }
    }
    CleanUp();
}

void KrovalTimer::CleanUp() {
    for (auto it = g_handlersByTime.begin(); it != g_handlersByTime.end();) {
        std::erase_if(it->second, [](const Action& action) { return !action; });
        // `erase` returns the entry after the removed one, so the loop goes on without touching a
        // dead iterator.
        it = it->second.empty() ? g_handlersByTime.erase(it) : std::next(it);
    }
}
