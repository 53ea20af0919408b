// The devserver's rewarded-video paths: "/ads/watching/finished" and "/ads/watching/canceled" take
// the form field "screen" naming the screen that played the video ("afterBattle", "delivery") and
// answer with the plain envelope; any other screen is refused with error 3000. A finished
// "delivery" runs `deliveryWatched` before the answer; a finished "afterBattle" takes its
// "profileChanges" from `afterBattleWatched`, which doubles the last battle's award, and is
// refused with error 1000 when that gives null (no battle, or one doubled already). Stateless;
// safe from any thread.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

// Answers `path` when it is a rewarded-video path (false otherwise); `fields` are the request's
// form fields, the last value of each name.
bool AnswerAdsWatching(const std::string& path, const std::map<std::string, std::string>& fields,
                       nlohmann::ordered_json& answer, const std::function<void()>& deliveryWatched = {},
                       const std::function<nlohmann::ordered_json()>& afterBattleWatched = {});

}  // namespace devserver
