// `ProfileServer`: what the profile asks of the game server client, which sits above the game
// data: the save posts, the lines of the server's client log and the analytics identification
// after a loaded profile. Installed through `UpwardLink` by the server client; the defaults stand
// for a program without one (nothing is sent). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/json.h"

namespace Http {
class Response;
}

class ProfileServer {
public:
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

    virtual ~ProfileServer() = default;

    // Posts the form fields, in order, to the path and runs the handler once on the main thread;
    // false (the handler never runs) when there is no game server client to send it.
    virtual bool Post(std::string_view path, const Fields& fields, AnswerHandler handler) {
        (void)path, (void)fields, (void)handler;
        return false;
    }
    // A line of the server's client log.
    virtual void ReportStats(std::string_view location, std::string_view action, const Fields& pairs) {
        (void)location, (void)action, (void)pairs;
    }
    // Tells the analytics service who the player is, after a profile loaded.
    virtual void IdentifyPlayer() {}
};
