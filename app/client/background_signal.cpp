/*
 * Turns a terminal stop request into a pause notice, a short wait, a real stop and a resume
 * notice. The signal handler raises an atomic flag, and Update polls it and does the rest as a
 * small state machine.
 */
#include "app/client/background_signal.h"

#include <signal.h>

#include <atomic>

#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"

namespace client {

namespace {

std::atomic<bool> g_backgroundRequested = false;

void OnTerminalStop(int /*signal*/) { g_backgroundRequested = true; }

void SetTerminalStopHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
}

}  // namespace

void BackgroundSignal::Awake() { SetTerminalStopHandler(OnTerminalStop); }

// Puts the default action back, so a later SIGTSTP stops the process directly.
void BackgroundSignal::OnDestroy() { SetTerminalStopHandler(SIG_DFL); }

void BackgroundSignal::Update() {
    engine::Runtime* runtime = engine::Runtime::Instance();
    if (runtime == nullptr) return;
    // Idle is -1. With 5 set in frame N, frames N+1 to N+5 count down to 0 and N+6 stops; a
    // request raised meanwhile waits in the flag.
    if (m_framesToStop > 0) {
        --m_framesToStop;
    } else if (m_framesToStop == 0) {
        m_framesToStop = -1;
        raise(SIGSTOP);
        engine::Debug::Log("[Client] back from the background");
        runtime->SetApplicationPaused(false);
    } else if (g_backgroundRequested.exchange(false)) {
        engine::Debug::Log("[Client] to the background");
        runtime->SetApplicationPaused(true);
        m_framesToStop = kFramesBeforeStop;
    }
}

}  // namespace client
