/*
 * Holds the friends list in static state and changes it through profile server requests.
 * Refreshing, adding, removing, accepting and declining each post a request; a successful answer
 * goes through ApplyAnswer to the FriendsUpdated routine, which replaces the list and refills the
 * leaderboard's friends page one row a frame. Routines take turns through a shared mark. The
 * button queries read the list as it stands, and until a first answer has been applied they find
 * no entry.
 */
#include "src/friends/friends_manager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/json_prefs.h"
#include "src/core/routine_helper.h"
#include "src/core/shown_name.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_page_players.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

KR_COMPONENT(FriendsManager);

namespace {

using KR::Models::FriendStatus;

// The pointer leads into the current map and is good only until the list is replaced or forgotten,
// so use it at once and do not keep it across a yield.
const KR::Models::ScoresFriend* Entry(std::int32_t playerId) {
    const auto& friends = FriendsManager::Friends();
    if (!friends) return nullptr;
    const auto found = friends->find(playerId);
    return found == friends->end() ? nullptr : &found->second;
}

ScoresPagePlayers* FriendsPage() {
    ScoresController* box = ScoresController::Instance();
    return box != nullptr ? box->friendsScores.Get() : nullptr;
}

// Clears the in-progress mark on every way out of the answer's sequence, a stopped one too.
struct InProgressMark {
    bool& mark;
    explicit InProgressMark(bool& value) : mark(value) { mark = true; }
    ~InProgressMark() { mark = false; }
    // A destroyed copy would clear the mark while the routine that set it is still running.
    InProgressMark(const InProgressMark&) = delete;
    InProgressMark& operator=(const InProgressMark&) = delete;
};

}  // namespace

void FriendsManager::Awake() {
    s_instance = this;
    GetFriends();
    if (SocialSettings* hub = SocialSettings::Instance()) {
        hub->LoginSucceed += {this, &FriendsManager::OnLoginSucceed};
        // The hub may be absent now and present at OnDestroy; this records whether there is a
        // delegate to remove.
        m_listensToLogin = true;
    }
}

void FriendsManager::OnDestroy() {
    if (SocialSettings* hub = SocialSettings::Instance(); hub != nullptr && m_listensToLogin) {
        hub->LoginSucceed -= {this, &FriendsManager::OnLoginSucceed};
    }
    if (s_instance == this) s_instance = nullptr;
}

void FriendsManager::OnLoginSucceed() { GetFriends(); }

bool FriendsManager::HasAcceptedFriends() {
    return s_friends && std::ranges::any_of(*s_friends, [](const auto& entry) {
               return entry.second.Status() == FriendStatus::STATUS_ACCEPTED;
           });
}

void FriendsManager::GetFriends() {
    // The ids and the network's name must be set before ForceUpdateFriends, which puts both into
    // its request.
    s_socialFriendsUids = SocialSettings::GetSocialService().GetFriendsAppUsersIdsShared();
    s_social = engine::ToAsciiLower(EnumNames::Name(SocialSettings::Platform()));
    ForceUpdateFriends();
}

void FriendsManager::ForceUpdateFriends() {
    ProfileServer::Fields fields;
    AddSocialFriendsToRequest(fields);
    UpwardLink<ProfileServer>::Get().Post("/statistics/friends", fields, [](const ProfileServer::Answer& answer, bool ok) {
        if (!ok) {
            engine::Debug::Log("Friends update failed");
            return;
        }
        ApplyAnswer(answer);
    });
    // Counted from the sending, not from the answer, so a failed request also holds UpdateFriends
    // back for a full interval.
    s_nextFriendsUpdateTime = GameData::CurrentTimeStamp() + friendsUpdateInterval;
}

const std::vector<std::string>& FriendsManager::SocialFriendsUids() {
    // Gives the returned reference something to refer to while no ids are held.
    static const std::vector<std::string> none;
    return s_socialFriendsUids ? *s_socialFriendsUids : none;
}

void FriendsManager::UpdateFriends() {
    // May be called often, as it sends nothing until the time is due. ForgetFriends sets that time
    // to 0, which makes the next call send at once.
    if (s_nextFriendsUpdateTime < GameData::CurrentTimeStamp()) ForceUpdateFriends();
}

void FriendsManager::AddSocialFriendsToRequest(ProfileServer::Fields& fields) {
    // The network's name goes only with a list that has entries, which may have come after `GetFriends`.
    const std::vector<std::string>& uids = SocialFriendsUids();
    if (uids.empty()) return;
    // The ids travel as the text of one JSON array in a single field, for example ["12","34"].
    fields.emplace_back("friends", Json(uids).dump());
    fields.emplace_back("social", s_social);
}

void FriendsManager::ForgetFriends() {
    s_socialFriendsUids.reset();
    s_nextFriendsUpdateTime = 0.0;
    s_social.clear();
    s_friendsScoresData.reset();
    s_friends.reset();
}

// The answer to a change is applied like a refresh, as a complete new list, so the request carries
// the same social fields as ForceUpdateFriends.
void FriendsManager::Post(const char* path, std::int32_t playerId, ProfileServer::AnswerHandler handler) {
    ProfileServer::Fields fields{{"playerId", std::to_string(playerId)}};
    AddSocialFriendsToRequest(fields);
    UpwardLink<ProfileServer>::Get().Post(path, fields, std::move(handler));
}

void FriendsManager::AddToFriends(const KR::Models::Player& player, Action success) {
    // The name is captured by value because the answer comes later, when the player may be gone:
    // FriendsTableLink passes a local one.
    Post("/player/addFriend", player.Id(),
         [nick = ShownName(player.NickName()), success = std::move(success)](const ProfileServer::Answer& answer, bool ok) {
             if (!ok) {
                 MessageBox::Show(MessageBox::Type::Info, "Failed to add friend");
                 return;
             }
             ApplyAnswer(answer);
             // The page is refilled over several frames, so the caller's action may run before the
             // change is visible there.
             if (success) success();
             const std::array parameters{nick, Clock::GetTimerString(static_cast<std::int64_t>(friendsUpdateInterval), true)};
             MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ChatSentRequestToAddAsFriend", parameters));
         });
}

void FriendsManager::RemoveFromFriends(std::int32_t playerId, Action success) {
    Post("/player/removeFriend", playerId, [success = std::move(success)](const ProfileServer::Answer& answer, bool ok) {
        if (!ok) {
            MessageBox::Show(MessageBox::Type::Info, "Failed to remove friend");
            return;
        }
        ApplyAnswer(answer);
        if (success) success();
    });
}

// Runs either the success or the fail action for an answer. The failure text is held as a bare
// pointer until then, so it must outlive the request; both callers pass string literals.
void FriendsManager::AnswerFriendshipRequest(const char* path, const char* failure, std::int32_t playerId, Action success,
                                            Action fail) {
    Post(path, playerId,
         [failure, success = std::move(success), fail = std::move(fail)](const ProfileServer::Answer& answer, bool ok) {
             if (!ok) {
                 engine::Debug::LogError(std::string(failure) + answer.redactedError);
                 if (fail) fail();
                 return;
             }
             ApplyAnswer(answer);
             if (success) success();
         });
}

void FriendsManager::AcceptFriendshipRequest(std::int32_t playerId, Action success, Action fail) {
    AnswerFriendshipRequest("/player/acceptFriend", "Can't accept request to add as friend. Error: ", playerId,
                            std::move(success), std::move(fail));
}

void FriendsManager::DeclineFriendshipRequest(std::int32_t playerId, Action success, Action fail) {
    AnswerFriendshipRequest("/player/declineFriend", "Can't reject request to add as friend. Error: ", playerId,
                            std::move(success), std::move(fail));
}

bool FriendsManager::IsSocialFriend(std::int32_t playerId) {
    const KR::Models::ScoresFriend* entry = Entry(playerId);
    if (entry == nullptr || !entry->Social()) return false;
    const std::vector<std::string>& uids = SocialFriendsUids();
    // Being in the friends list is not enough: the entry's network id must also be among the ids
    // the social service gave.
    return std::ranges::find(uids, entry->Social()->Uid) != uids.end();
}

bool FriendsManager::CheckIfAlreadyFriends(std::int32_t playerId) {
    const KR::Models::ScoresFriend* entry = Entry(playerId);
    return entry != nullptr && entry->Status() == FriendStatus::STATUS_ACCEPTED;
}

bool FriendsManager::CanShowAddToFriendsButton(std::int32_t playerId) {
    if (playerId == ProfileInfo::profileId || IsSocialFriend(playerId)) return false;
    const KR::Models::ScoresFriend* entry = Entry(playerId);
    // For another player who is not a social friend, exactly one of the add and remove queries is
    // true. No entry or a blocked one gives add; any other status gives remove.
    return entry == nullptr || entry->Status() == FriendStatus::STATUS_BLOCKED;
}

bool FriendsManager::CanShowRemoveFromFriendsButton(std::int32_t playerId) {
    if (playerId == ProfileInfo::profileId || IsSocialFriend(playerId)) return false;
    const KR::Models::ScoresFriend* entry = Entry(playerId);
    return entry != nullptr && entry->Status() != FriendStatus::STATUS_BLOCKED;
}

void FriendsManager::ApplyAnswer(const ProfileServer::Answer& answer) {
    // A successful answer without data leaves the list as it is, yet the callers still run their
    // success action.
    if (answer.data != nullptr) Apply(*answer.data);
}

void FriendsManager::Apply(Json data) {
    // On the program's runner: the component's object may be hidden with the leaderboard box, and
    // a hidden object runs no routine, which would leave the list unloaded.
    RoutineHelper::Play(FriendsUpdated(std::move(data)));
}

// The data is taken by value so that it lives in the routine's own frame; a reference could dangle
// after the first yield. A later answer waits here frame by frame until the running one ends, so
// the rows of two answers do not mix on the page.
engine::Routine FriendsManager::FriendsUpdated(Json data) {
    while (s_friendsUpdateInProgress) co_yield engine::NextFrame{};
    // Nothing yields between the end of the wait and this line, so two waiting routines cannot
    // both get through.
    const InProgressMark mark(s_friendsUpdateInProgress);
    // Without a page the answer is dropped and the previous list stays.
    if (FriendsPage() == nullptr) co_return;
    const JsonPrefs prefs(&data);
    if (!prefs.Contains("status") || !prefs.Contains("stats") || prefs.ValueInt("status", 0) != 1) co_return;
    const Json* stats = prefs.Value("stats");
    // The rows are checked before any shared state changes: one row that is not an object rejects
    // the whole answer and keeps the old list.
    if (!JsonPrefs::IsList(stats) || !std::ranges::all_of(*stats, [](const Json& row) { return row.is_object(); })) {
        engine::Debug::LogError("Friends update: \"stats\" is not a list of objects; the answer is dropped");
        co_return;
    }
    std::map<std::int32_t, KR::Models::ScoresFriend> friends;
    bool repeated = false;
    for (const Json& row : *stats) {
        KR::Models::ScoresFriend entry = KR::Models::ScoresFriend::Create(JsonPrefs(&row));
        const std::int32_t id = entry.Id();
        // Rows with ids 5, 7, 5 give two entries, the last row winning for 5, and set the flag,
        // since insert_or_assign reports false for a key already there. The insertion must stay on
        // the left of the "or": on the right it would be skipped once the flag is true.
        repeated = !friends.insert_or_assign(id, std::move(entry)).second || repeated;
    }
    if (repeated) engine::Debug::LogWarning("Friends update: a player is listed more than once; his last row is kept");
    s_friendsScoresData = *stats;
    // The map is built aside and moved in whole, so a query between frames does not meet a
    // half-filled list.
    s_friends = std::move(friends);
    FriendsPage()->Clear();
    for (const Json& row : *s_friendsScoresData) {
        // Fetched again for each row, because the leaderboard box may have gone during the yield.
        ScoresPagePlayers* page = FriendsPage();
        if (page == nullptr) co_return;
        page->AddItem(&row);
        co_yield engine::NextFrame{};
    }
    ScoresPagePlayers* page = FriendsPage();
    if (page == nullptr) co_return;
    page->Reposition();
    // Sent only after the last row is added and the page laid out; a routine that leaves early
    // sends nothing.
    Dispatcher::SendLocalEvent(EventId::FriendsScoresHighlightedItemsReady);
}

bool FriendsScoresLink::CanShowAddToFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowAddToFriendsButton(profileId);
}

bool FriendsScoresLink::CanShowRemoveFromFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowRemoveFromFriendsButton(profileId);
}

void FriendsScoresLink::AddToFriends(const KR::Models::Player& player) { FriendsManager::AddToFriends(player); }

// No success action is passed, so a removal shows only in the refilled list, while a failure
// brings up a message box.
void FriendsScoresLink::RemoveFromFriends(std::int32_t profileId) { FriendsManager::RemoveFromFriends(profileId); }

bool FriendsTableLink::CanShowAddToFriendsButton(std::int32_t profileId) const {
    return FriendsManager::CanShowAddToFriendsButton(profileId);
}

void FriendsTableLink::AddToFriends(std::int32_t profileId, const std::string& nickName) {
    // AddToFriends reads only the id and the nickname, so a player with just these two set is
    // enough.
    KR::Models::Player player;
    player.SetId(profileId);
    player.SetNickName(nickName);
    FriendsManager::AddToFriends(player);
}
