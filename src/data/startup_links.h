// What the game data's start-up conversation asks of the services above it: the texts' loading,
// the game server's `/options/load` and session token, the server's translation overrides, the
// failure report, and the two dialogs (the retry question and the critical message). The start-up
// library sets the members; an unset member means that service is not in the program, and the
// conversation goes on without it (an unset critical message is only logged). One process-wide
// set, made on first use; main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"
#include "platform/engine/task.h"

struct StartupLinks {
    // One `/options/load` post as the conversation judges it; filled by the game-server client
    // once the answer has been analysed.
    struct OptionsCall {
        bool done = false;
        // The transfer itself failed (no connection, no answer), as opposed to an answer with errors.
        bool transportFailed = false;
        std::string error;
        int httpStatus = 0;
        int serverErrorCode = 0;
        bool haveErrors = false;
        // The answer object, when the answer was one.
        std::optional<Json> data;
        std::string text;
        // Set by the game-server client: the conversation no longer waits for this post, so a late
        // answer must change nothing.
        std::function<void()> abandon;

        bool isDone() const { return done; }
    };

    std::function<bool()> localizationLoaded;
    std::function<engine::Task<>()> loadServerLocalization;
    // Posts "/options/load" with the "SystemInfo" field; throws when the request cannot be made.
    std::function<std::shared_ptr<OptionsCall>(const std::string& systemInfo)> postOptionsLoad;
    std::function<void(std::string token)> setSessionToken;
    std::function<void(std::string_view action, const std::exception& error)> reportException;
    // Hides the waiting indicator, shows a critical message that quits when closed, forgets the server.
    std::function<void(std::string_view text)> showCritical;
    // Asks a yes/no question; the answer arrives later, on the main thread.
    std::function<void(std::string_view text, std::function<void(bool yes)> answer)> askQuestion;

    static StartupLinks& Get();
};
