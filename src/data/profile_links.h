// What the profile asks of the services above the game data: the game server for its saves and
// reports, the texts' language, the battle statistics, the hangar, the social invite notice, the
// analytics and the settings' calibration. Each owner sets its members when its library is part of
// the program; an unset member means that service is not there and the profile goes on without
// it. One process-wide set, made on first use; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/engine/vector3.h"

namespace Http {
class Response;
}

struct ProfileLinks {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // One game-server answer as the profile reads it.
    struct Answer {
        Http::Response& response;
        // The answer object, or null.
        const Json* data = nullptr;
        // The answer text and the error text with the device id and the secrets masked: only
        // these go to logs and reports.
        std::string redactedText;
        std::string redactedError;
        int errorCode = 0;
    };
    using AnswerHandler = std::function<void(const Answer& answer, bool success)>;

    // Posts the form fields, in order, to the path and runs the handler once on the main thread;
    // false (logged, the handler never runs) when there is no game server client to send it.
    std::function<bool(std::string_view path, const Fields& fields, AnswerHandler handler)> post;
    // A line of the server's client log.
    std::function<void(std::string_view location, std::string_view action, const Fields& pairs)> reportStats;
    // Tells the analytics service who the player is, after a profile loaded.
    std::function<void()> identifyPlayer;

    // The device's default language and the language of the texts (`Localizer` values).
    std::function<std::int32_t()> defaultLanguage;
    std::function<void(std::int32_t language)> setLanguage;

    // The all-time battle statistics as JSON text, and their replacement from such a text.
    std::function<std::string()> overallBattleStatsJson;
    std::function<void(const std::string& json)> setOverallBattleStats;

    // The hangar controller exists / exists and is initialised.
    std::function<bool()> hangarExists;
    std::function<bool()> hangarInitialized;
    // Refuels for the seconds spent away from the hangar.
    std::function<void(double seconds)> refuelByTime;
    // Marks the hangar reload as required, hides the waiting indicator and opens the scene.
    std::function<void(const std::string& scene)> reloadHangar;
    // The social settings' invite notice, set only while it has a handler.
    std::function<void()> lastInviteChanged;
    // The settings' calibration vector; without it the profile's own copy is saved.
    std::function<engine::Vector3()> settingsAcceleration;
    // Quits through the hangar's quit with the answer "yes".
    std::function<void()> quitGame;

    static ProfileLinks& Get();
};
