/*
 * Gives the defaults for a program without a game server: posting throws, a critical message
 * becomes an error in the log, and a question is answered "no" within the call.
 */
#include "src/data/startup_services.h"

#include <stdexcept>

#include "platform/engine/debug.h"

std::shared_ptr<StartupServices::OptionsCall> StartupServices::PostOptionsLoad(const std::string& systemInfo) {
    (void)systemInfo;
    throw std::runtime_error("no game-server client in this program");
}

void StartupServices::ShowCritical(std::string_view text) { engine::Debug::LogError(text); }

void StartupServices::AskQuestion(std::string_view text, std::function<void(bool yes)> answer) {
    (void)text;
    answer(false);
}
