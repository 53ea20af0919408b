/*
 * Defines the storage of the shared hooks; each starts as an empty `std::function` until its owner
 * assigns one.
 */
#include "src/server/client_hooks.h"

namespace Http {

std::function<std::optional<std::string>()> ClientHooks::playGamesUserId;
std::function<std::vector<std::pair<std::string, std::string>>()> ClientHooks::authParams;
std::function<void(std::string_view page)> ClientHooks::openPage;
std::function<void()> ClientHooks::refreshAnalytics;

}  // namespace Http
