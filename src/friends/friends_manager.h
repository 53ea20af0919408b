// `FriendsManager`: the player's friend list as the game server keeps it, with the social-network
// friends who also play, and the four friendship requests (add, remove, accept, decline). The list
// comes from "/statistics/friends" when the component is made, after each social login, when the
// hangar's tick finds 300 s passed and at each battle entry; an accepted answer replaces it and
// fills the leaderboard box's friends page one row a frame. Every card and menu asks it before it
// shows a friend button. A component on the leaderboard box's container; its data is static and
// outlives it. `FriendsTableLink` offers it to the stat table's rows and `FriendsScoresLink` to
// the leaderboard's player menu. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/routine.h"
#include "src/data/profile_server.h"
#include "src/friends/scores_friend.h"
#include "src/hud/table/table_services.h"
#include "src/progression/scores_friends.h"

class FriendsManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    inline static float friendsUpdateInterval = 300.0f;

    static FriendsManager* Instance() { return s_instance; }
    // Null until the first accepted answer.
    static const std::optional<std::map<std::int32_t, KR::Models::ScoresFriend>>& Friends() { return s_friends; }
    // The raw "stats" rows of the last accepted answer; null until then.
    static const Json* FriendsScoresData() { return s_friendsScoresData ? &*s_friendsScoresData : nullptr; }
    static bool FriendsUpdateInProgress() { return s_friendsUpdateInProgress; }
    static const std::vector<std::string>& SocialFriendsUids();
    static double NextFriendsUpdateTime() { return s_nextFriendsUpdateTime; }

    static bool HasAcceptedFriends();
    // Takes the current social service's friends who play, then reloads.
    static void GetFriends();
    // Posts "/statistics/friends" and sets the next due time whatever the answer.
    static void ForceUpdateFriends();
    // Reloads only once the due time has passed.
    static void UpdateFriends();
    // "friends" (a JSON array of texts) and "social", only when both are known.
    static void AddSocialFriendsToRequest(ProfileServer::Fields& fields);
    // Back to the run's start: no list, no social friends, no reload due. Tests start each one so.
    static void ForgetFriends();

    static void AddToFriends(const KR::Models::Player& player, Action success = {});
    static void RemoveFromFriends(std::int32_t playerId, Action success = {});
    static void AcceptFriendshipRequest(std::int32_t playerId, Action success = {}, Action fail = {});
    static void DeclineFriendshipRequest(std::int32_t playerId, Action success = {}, Action fail = {});

    static bool IsSocialFriend(std::int32_t playerId);
    static bool CheckIfAlreadyFriends(std::int32_t playerId);
    static bool CanShowAddToFriendsButton(std::int32_t playerId);
    static bool CanShowRemoveFromFriendsButton(std::int32_t playerId);

    // Applies an answer object of any of the five paths once the earlier ones are applied: with
    // status 1 and a "stats" list of objects it replaces the list and refills the friends page, one
    // row a frame, then sends `FriendsScoresHighlightedItemsReady`. Nothing changes without the
    // component or the leaderboard box's friends page.
    static void Apply(Json data);

    void Awake() override;
    void OnDestroy() override;

private:
    static void ApplyAnswer(const ProfileServer::Answer& answer);
    static engine::Routine FriendsUpdated(Json data);
    static void Post(const char* path, std::int32_t playerId, ProfileServer::AnswerHandler handler);
    // Accept and decline: a failure logs `failure` with the server's error text.
    static void AnswerFriendshipRequest(const char* path, const char* failure, std::int32_t playerId, Action success,
                                        Action fail);
    void OnLoginSucceed();

    inline static FriendsManager* s_instance = nullptr;
    // The service's own list: Facebook fills it when its graph answers, after `GetFriends`.
    inline static std::shared_ptr<const std::vector<std::string>> s_socialFriendsUids;
    inline static double s_nextFriendsUpdateTime = 0.0;
    inline static std::string s_social;
    inline static std::optional<Json> s_friendsScoresData;
    inline static std::optional<std::map<std::int32_t, KR::Models::ScoresFriend>> s_friends;
    inline static bool s_friendsUpdateInProgress = false;
    bool m_listensToLogin = false;
};

class FriendsScoresLink : public ScoresFriends {
public:
    bool CanShowAddToFriendsButton(std::int32_t profileId) const override;
    bool CanShowRemoveFromFriendsButton(std::int32_t profileId) const override;
    void AddToFriends(const KR::Models::Player& player) override;
    void RemoveFromFriends(std::int32_t profileId) override;
};

class FriendsTableLink : public TableFriends {
public:
    bool CanShowAddToFriendsButton(std::int32_t profileId) const override;
    void AddToFriends(std::int32_t profileId, const std::string& nickName) override;
    float FriendsUpdateInterval() const override { return FriendsManager::friendsUpdateInterval; }
};
