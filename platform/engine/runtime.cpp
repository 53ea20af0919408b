// The frame side of the Runtime: the loop, its phases and the application notices.
#include "platform/engine/runtime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/frame_services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/frame_services.h"
#include "platform/engine/input.h"
#include "platform/engine/runtime_busy_scope.h"
#include "platform/engine/scene_manager.h"

namespace engine {

namespace {

// Holds the current Runtime. The constructor claims it only when it is null and the destructor
// clears it only when it still names that instance, so a second Runtime neither replaces nor
// clears the first.
std::atomic<Runtime*> g_runtime{nullptr};

constexpr int kDefaultFrameRate = 60;

// A std::exception from a hook is logged here, so the walk that called it goes on to the next
// behaviour.
template <class Hook>
void CallHook(Behaviour* behaviour, Hook hook) {
    try {
        (behaviour->*hook)();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

}  // namespace

// Each list works through a different slot member of Behaviour, so one behaviour can be in the
// update, late and fixed lists at once.
Runtime::Runtime()
    : m_starts(&Behaviour::m_startSlot),
      m_updates(&Behaviour::m_updateSlot),
      m_lateUpdates(&Behaviour::m_lateUpdateSlot),
      m_fixedUpdates(&Behaviour::m_fixedUpdateSlot) {
    Runtime* expected = nullptr;
    if (!g_runtime.compare_exchange_strong(expected, this)) {
        Debug::LogError("A second Runtime was made while one is live; the first stays current");
    }
}

Runtime::~Runtime() {
    {
        // Retired objects keep their memory until this scope closes, which is after the last
        // routine has been stopped.
        BusyScope busy(*this);
        // The list is read again on each pass, so a root that an OnDestroy hook creates is
        // destroyed as well.
        while (!m_roots.empty()) {
            DestroyGameObject(*m_roots.back()->gameObject());
        }
        m_pendingDestroys.clear();
        m_delayedDestroys.clear();
        m_routines.StopEverything();
    }
    Runtime* self = this;
    // On failure the exchange writes the pointer it found into its first argument, hence the copy
    // of `this`. A Runtime that never became current gets false and leaves the scene manager
    // alone.
    const bool wasCurrent = g_runtime.compare_exchange_strong(self, nullptr);
    // What the run was told (a quit, keys and touches still held) and the links it opened end with
    // it, and so does the scene it had open.
    Application::ForgetQuit();
    Application::ForgetOpenedURLs();
    Input::Reset();
    if (wasCurrent) SceneManager::EndRun();
}

// The acquire load pairs with the exchange in the constructor: a thread that gets the pointer also
// sees the members initialised before it was published.
Runtime* Runtime::Instance() { return g_runtime.load(std::memory_order_acquire); }

void Runtime::RunFrame(float deltaTime) {
    if (m_inFrame) {
        Debug::LogError("RunFrame was called from inside a frame; ignored");
        return;
    }
    // Covers the whole frame including the quit notice, so an object destroyed in any phase keeps
    // its memory until RunFrame returns.
    BusyScope busy(*this);
    m_inFrame = true;
    m_clock.BeginFrame(ToMicros(deltaTime));
    Input::NewFrame();
    FrameServices::RunAll();

    // Posted work runs before the starts, so a behaviour it creates and enables still gets Start
    // and its first Update in this frame.
    m_mainThreadQueue.Drain();
    RunStarts();
    // May run no step or several in one frame. A behaviour first enabled inside a step waits in
    // m_starts until the next frame.
    while (m_clock.NextFixedStep()) {
        m_fixedUpdates.Walk([](Behaviour* b) { CallHook(b, &Behaviour::FixedUpdate); });
        if (m_physicsStep) {
            m_physicsStep(ToSeconds(m_clock.fixedDeltaTime()));
        }
        m_routines.ResumeAfterFixedStep();
    }
    m_clock.EndFixedSteps();
    m_updates.Walk([](Behaviour* b) { CallHook(b, &Behaviour::Update); });
    m_invokes.RunDue();
    m_routines.ResumeFrameWaits();
    m_lateUpdates.Walk([](Behaviour* b) { CallHook(b, &Behaviour::LateUpdate); });
    m_routines.ResumeEndOfFrame();
    // Comes last, so an object passed to Destroy without a delay during Update still gets this
    // frame's LateUpdate.
    RunDestroys();

    m_inFrame = false;
    if (Application::IsQuitRequested()) {
        NotifyQuit();
    }
}

// Runs the full count even when quit is asked for on the way; a count of 0 or less runs nothing.
void Runtime::RunFrames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) {
        RunFrame(deltaTime);
    }
}

void Runtime::RunFor(float seconds, float deltaTime) {
    const Micros step = ToMicros(deltaTime);
    // Tested after conversion: 0.0000001 seconds is above 0 but gives 0 microseconds, and with
    // such a step the clock would never reach the end.
    if (step <= 0) {
        Debug::LogError(fmt::format("RunFor needs a frame length above 0, not {0}", deltaTime));
        return;
    }
    // With 0.05 seconds and frames of 0.02 the clock reads 0.02, 0.04, then 0.06 past the start,
    // so three frames run.
    const Micros end = m_clock.unscaledTime() + ToMicros(seconds);
    while (m_clock.unscaledTime() < end) {
        RunFrame(deltaTime);
    }
}

int Runtime::RunRealtime(float maxSeconds) {
    using Clock = std::chrono::steady_clock;
    m_clock.StartRealClock();
    // Counted from the clock's present reading, so a later call gets its full span again; 0 stands
    // for no limit.
    const Micros limit = maxSeconds > 0.0f ? m_clock.unscaledTime() + ToMicros(maxSeconds) : 0;
    Clock::time_point last = Clock::now();
    while (!Application::IsQuitRequested() && (limit == 0 || m_clock.unscaledTime() < limit)) {
        const Clock::time_point begin = Clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(begin - last);
        last = begin;
        RunFrame(ToSeconds(elapsed.count()));
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        // The deadline counts from the frame's beginning, so its work is part of the wait: at 60
        // frames a second the slot is 16666 microseconds, and a frame that took 5000 waits about
        // 11666.
        FrameServices::WaitUntil(begin + std::chrono::microseconds(1000000 / fps));
    }
    return Application::ExitCode();
}

int Runtime::RunFast(float maxSeconds, float deltaTime, const std::function<bool()>& keepPace) {
    using Clock = std::chrono::steady_clock;
    if (ToMicros(deltaTime) <= 0) {
        Debug::LogError(fmt::format("RunFast needs a frame length above 0, not {0}", deltaTime));
        return 1;
    }
    const Micros limit = maxSeconds > 0.0f ? m_clock.unscaledTime() + ToMicros(maxSeconds) : 0;
    const auto frameLength = std::chrono::microseconds(ToMicros(deltaTime));
    while (!Application::IsQuitRequested() && (limit == 0 || m_clock.unscaledTime() < limit)) {
        const Clock::time_point begin = Clock::now();
        RunFrame(deltaTime);
        // Asked again after every frame, so pacing can switch on and off during the run; an empty
        // function means no waiting.
        if (keepPace && keepPace()) FrameServices::WaitUntil(begin + frameLength);
    }
    return Application::ExitCode();
}

void Runtime::Quit(int exitCode) {
    Application::Quit(exitCode);
    if (!m_inFrame) {
        NotifyQuit();
    }
}

void Runtime::NotifyQuit() {
    if (m_quitNotified) {
        return;
    }
    // Set before the broadcast, so a handler that calls Quit again does not start a second round.
    m_quitNotified = true;
    Broadcast([](Behaviour* b) { CallHook(b, &Behaviour::OnApplicationQuit); });
}

void Runtime::SetApplicationPaused(bool paused) { SendStateNotice(m_paused, paused, &Behaviour::OnApplicationPause); }

void Runtime::SetApplicationFocused(bool focused) { SendStateNotice(m_focused, focused, &Behaviour::OnApplicationFocus); }

void Runtime::SendStateNotice(bool& state, bool value, void (Behaviour::*notice)(bool)) {
    if (state == value) {
        return;
    }
    // Stored before the broadcast, so handlers read the new state and a handler that sets the same
    // value again returns at once.
    state = value;
    Broadcast([value, notice](Behaviour* b) {
        try {
            (b->*notice)(value);
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    });
}

template <class Visit>
void Runtime::Broadcast(Visit&& visit) {
    BusyScope busy(*this);
    // The walk uses the part of m_scratch above this mark. The objects are gathered before the
    // first visit, so ones created by a visit are not reached, and indexes are used because a
    // nested walk may reallocate the vector.
    const size_t begin = m_scratch.size();
    for (size_t r = 0; r < m_roots.size(); ++r) {
        PushSubtree(*m_roots[r]->gameObject());
    }
    const size_t end = m_scratch.size();
    for (size_t i = begin; i < end; ++i) {
        GameObject& object = *m_scratch[i];
        // Tested again before each component, since the previous visit may have deactivated or
        // destroyed the object.
        for (size_t k = 0; k < object.m_components.size() && object.m_activeInHierarchy && !object.IsDestroyed(); ++k) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.m_components[k].get());
            if (behaviour != nullptr && behaviour->m_awoken && !behaviour->m_dying) {
                visit(behaviour);
            }
        }
    }
    m_scratch.resize(begin);
}

void Runtime::RunStarts() {
    m_starts.Drain([this](Behaviour* b) {
        // Set before the hook, because Register sends a behaviour that has not started back to
        // m_starts. Registering again afterwards moves it to its frame lists, unless Start
        // disabled it.
        b->m_started = true;
        CallHook(b, &Behaviour::Start);
        if (b->m_live) {
            Register(*b);
        }
    });
}

}  // namespace engine
