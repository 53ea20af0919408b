/*
 * Keeps registered function pointers packed at the front of a fixed array, in registration order,
 * with g_count marking the live part that RunAll walks. The wait between frames goes through one
 * replaceable hook, or a plain thread sleep when that is null.
 */
#include "platform/engine/frame_services.h"

#include <algorithm>
#include <array>
#include <thread>

#include "platform/engine/debug.h"

namespace engine {
namespace {

constexpr int kCapacity = 8;
std::array<FrameServices::Pump, kCapacity> g_pumps{};
int g_count = 0;
FrameServices::IdleWait g_idleWait = nullptr;

}  // namespace

void FrameServices::Register(Pump pump) {
    if (std::find(g_pumps.begin(), g_pumps.begin() + g_count, pump) != g_pumps.begin() + g_count) {
        return;
    }
    if (g_count == kCapacity) {
        Debug::LogError("FrameServices: no room for another frame pump");
        return;
    }
    g_pumps[g_count++] = pump;
}

void FrameServices::Unregister(Pump pump) {
    auto end = g_pumps.begin() + g_count;
    auto it = std::find(g_pumps.begin(), end, pump);
    if (it == end) return;
    // Shifts the later pumps down one slot so their order survives: removing B from A, B, C leaves
    // A, C.
    std::move(it + 1, end, it);
    --g_count;
}

void FrameServices::RunAll() {
    // A pump may register another; the walk reads the count each step.
    for (int i = 0; i < g_count; ++i) g_pumps[i]();
}

void FrameServices::SetIdleWait(IdleWait wait) { g_idleWait = wait; }

void FrameServices::WaitUntil(Clock::time_point until) {
    if (g_idleWait != nullptr) {
        g_idleWait(until);
    } else {
        std::this_thread::sleep_until(until);
    }
}

}  // namespace engine
