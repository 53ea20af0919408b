/*
 * Keeps the process-wide application settings in one State object and lets the static methods of
 * Application read and change it. The setters replace a value at once and the getters return what
 * is stored now, with no locking. A quit is only recorded here as a flag and an exit code, which
 * stay until ForgetQuit clears them. Opened links likewise pile up in a list until
 * ForgetOpenedURLs empties it.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace engine {
namespace {

// The data path is worked out once, when g_state is constructed at program start. A later change
// of the environment does not reach it; SetPersistentDataPath does.
struct State {
    std::string dataPath = Application::DefaultDataPath();
    std::string contentPath = "content";
    std::string version = Application::kDefaultVersion;
    std::string identifier = Application::kDefaultIdentifier;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::string> openedUrls;
};

State g_state;

State& Current() { return g_state; }

// Only absolute values count: a relative XDG folder or home is ignored as the XDG rules say.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable fails the same test as an unset one, because its first character is the
    // terminator. "/data" is accepted, "data" is not.
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    }
    // Reached only by a value cast from an integer outside the enumerators. With no default case
    // in the switch, compilers can warn when a new platform has no name.
    return "LinuxPlayer";
}

std::string Application::DefaultDataPath() {
    if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) {
        return std::string(xdg) + "/ugrastan";
    }
    if (const char* home = AbsoluteEnv("HOME")) {
        return std::string(home) + "/.local/share/ugrastan";
    }
    return "ugrastan-data";
}

// The reference points into the shared state, so a caller that keeps it sees the next
// SetPersistentDataPath. Copy the string to hold on to the old value.
const std::string& Application::persistentDataPath() { return Current().dataPath; }
void Application::SetPersistentDataPath(std::string path) { Current().dataPath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return Current().contentPath; }
void Application::SetStreamingAssetsPath(std::string path) { Current().contentPath = std::move(path); }

const std::string& Application::version() { return Current().version; }
void Application::SetVersion(std::string version) { Current().version = std::move(version); }
const std::string& Application::identifier() { return Current().identifier; }
void Application::SetIdentifier(std::string identifier) { Current().identifier = std::move(identifier); }

RuntimePlatform Application::platform() { return Current().platform; }
void Application::SetPlatform(RuntimePlatform platform) { Current().platform = platform; }
bool Application::isMobilePlatform() {
    return Current().platform == RuntimePlatform::Android || Current().platform == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() { return Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }

void Application::Quit(int exitCode) {
    State& state = Current();
    // After Quit(3), a Quit(0) returns here and ExitCode stays 3 until ForgetQuit.
    if (state.quitRequested) {
        return;
    }
    state.quitRequested = true;
    state.exitCode = exitCode;
}

bool Application::IsQuitRequested() { return Current().quitRequested; }
int Application::ExitCode() { return Current().exitCode; }
void Application::ForgetQuit() {
    Current().quitRequested = false;
    Current().exitCode = 0;
}

void Application::OpenURL(std::string_view url) {
    // Page addresses carry login tokens in their query: the log gets the address without it.
    const std::string_view shown = url.substr(0, url.find('?'));
    // Without a '?' find gives npos and substr keeps the whole text; "shop?id=7" is logged as
    // "shop".
    Debug::Log(fmt::format("Application.OpenURL: {0}", shown));
    Current().openedUrls.emplace_back(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return Current().openedUrls; }
void Application::ForgetOpenedURLs() { Current().openedUrls.clear(); }

}  // namespace engine
