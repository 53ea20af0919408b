// `StartupServices`: what the game data's start-up conversation asks of the services above it: the
// texts' loading, the game server's `/options/load` and session token, the server's translation
// overrides, the failure report, and the two dialogs (the retry question and the critical
// message). Installed through `UpwardLink` by the start-up library; the defaults stand for a
// program without those services, and the conversation goes on without them (the critical
// message is only logged, the question is answered "no"). Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"
#include "platform/engine/task.h"

class StartupServices {
public:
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

    virtual ~StartupServices() = default;

    virtual bool LocalizationLoaded() const { return true; }
    // The server's translation overrides; none when there are no texts to override.
    virtual std::optional<engine::Task<>> LoadServerLocalization() { return std::nullopt; }
    // Posts "/options/load" with the "SystemInfo" field; throws when the request cannot be made.
    virtual std::shared_ptr<OptionsCall> PostOptionsLoad(const std::string& systemInfo);
    virtual void SetSessionToken(std::string token) { (void)token; }
    virtual void ReportException(std::string_view action, const std::exception& error) { (void)action, (void)error; }
    // Hides the waiting indicator, shows a critical message that quits when closed, forgets the server.
    virtual void ShowCritical(std::string_view text);
    // Asks a yes/no question; the answer arrives later, on the main thread.
    virtual void AskQuestion(std::string_view text, std::function<void(bool yes)> answer);
};
