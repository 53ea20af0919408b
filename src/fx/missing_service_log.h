// Tells once per open scene that a scene-wide service (the audio dispatcher, the effect pool) is
// missing, so a scene without one says so without an error line on every call of a battle frame.
// Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

class MissingServiceLog {
public:
    enum class Service : std::size_t { Audio, EffectPool, Count };

    // Logs `message` as an error unless this service was already reported in the open scene;
    // `message` is built only when it is logged.
    template <class MakeMessage>
    static void Report(Service service, MakeMessage&& makeMessage) {
        if (FirstInScene(service)) LogError(makeMessage());
    }

    // The audio dispatcher's line: every sound of a scene without one is dropped.
    static void ReportAudio();

private:
    static bool FirstInScene(Service service);
    static void LogError(std::string_view message);

    // By service: the handle of the scene it was last reported in (0: no scene open), -1 for none.
    inline static std::array<int, static_cast<std::size_t>(Service::Count)> s_reportedScene{-1, -1};
};
