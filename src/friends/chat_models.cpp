/*
 * Turns parsed server answers into chat records, each constructor handing sub-objects to the next.
 * A general answer becomes a map of rooms whose "messages" are arrays. Friends answers instead
 * hold an object under "messages", read as one conversation per entry; the friends overview and
 * the single conversation are then built from these. Conversations and the overview also depend on
 * the shared friend list and the user's profile, so both must be loaded first, or the messages
 * stay empty. Absent lists are skipped, while a list element of the wrong type throws and abandons
 * the record being built.
 */
#include "src/friends/chat_models.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/ascii.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/friends/friend_message_manager.h"
#include "src/friends/friends_manager.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

namespace KR::Models {

namespace {

const Json& Object(const Json& element) {
    if (!element.is_object()) throw MalformedAnswer("a list element is not an object");
    return element;
}

// A ban time past what a long holds (1e300, a huge unsigned) is a ban for ever, not a wrapped number.
std::int64_t BanSeconds(const Json& ban) {
    // The three JSON number kinds are read apart because each overflows differently. An unsigned
    // value above the signed maximum would turn negative in a plain conversion, and so read as no
    // ban.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    if (ban.is_number_unsigned()) return ban.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax) ? kMax : ban.get<std::int64_t>();
    if (ban.is_number_integer()) return ban.get<std::int64_t>();
    const double seconds = ban.get<double>();
    // 9.2e18 lies just under 2^63 (about 9.223e18), so the cast below stays within range; casting
    // a larger double is undefined. 1e300 returns the maximum here, while 12.7 goes on to the cast
    // and gives 12.
    if (seconds >= 9.2e18) return kMax;
    if (seconds <= -9.2e18) return kMin;
    return static_cast<std::int64_t>(seconds);
}

// Returns a pointer into `object`, valid only while that object lives unchanged. A non-object, a
// missing key and a value that is no array all give null, so callers treat them alike as no list.
const Json* List(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_array() ? &*found : nullptr;
}

// The user as the sender of his own messages: his friend-list row, else the profile.
Player User() {
    // The friend list is dereferenced without a check, so a caller must first make sure that it is
    // loaded, as the `Friend` constructor does.
    const auto& friends = *FriendsManager::Friends();
    if (const auto row = friends.find(ProfileInfo::profileId); row != friends.end()) return row->second;
    const ISocialService& service = SocialSettings::GetSocialService();
    const bool vip = ProfileInfo::vipExpirationDate > GameData::CurrentTimeStamp();
    return Player::Create(ProfileInfo::profileId, ProfileInfo::playerName, ProfileInfo::experience, service.Platform(),
                          service.Uid(), 0, vip, ProfileInfo::clan);
}

}  // namespace

std::string RoomKey(ChatRoom room) {
    // Indexed by the enum's value, so the keys must keep the order of `ChatRoomKind`: `Clan` is 4
    // and gives "clan". A new kind needs its key at the same position.
    static constexpr const char* kKeys[] = {"unspecified", "country", "region", "city", "clan", "friends", "friend"};
    return kKeys[static_cast<std::int32_t>(room)];
}

Message::Message(const Json& object) : sender(Player::Create(object)) {
    const JsonPrefs prefs(&object);
    id = prefs.ValueInt("messageId", 0);
    content = prefs.ValueString("message");
    createTime = prefs.ValueLong("createTime", 0);
    isModerator = prefs.ValueBool("isModerator", false);
}

Message Message::Create(const Player& sender, const Json& object) {
    Message message(object);
    message.sender = sender;
    return message;
}

Message Message::Create(const Player& sender, Message message) {
    message.sender = sender;
    return message;
}

Message Message::Create(const Player& sender, std::string text) {
    Message message;
    message.sender = sender;
    message.content = std::move(text);
    return message;
}

Friend::Friend(const Json& object) : Player(Player::Create(object)) {
    // Has to come before `User()`, which reads the friend list through the pointer tested here.
    if (!FriendsManager::Friends()) return;
    const Player user = User();
    const auto& friends = *FriendsManager::Friends();
    const auto row = friends.find(Id());
    // The friend-list row is preferred as the sender; the player read from the answer serves only
    // when the id has no row.
    const Player other = row != friends.end() ? static_cast<const Player&>(row->second) : static_cast<const Player&>(*this);
    const Json* list = List(object, "messages");
    if (list == nullptr) return;
    // Walking backwards turns an answer with ids 9, 8, 7 into 7, 8, 9. `FriendsRoom` relies on
    // this when it takes `back()` as the newest message.
    for (auto element = list->rbegin(); element != list->rend(); ++element) {
        const Json& message = Object(*element);
        // A message without "senderId" reads as 0 and so goes to the other player, unless the
        // user's own id is 0.
        const bool mine = JsonPrefs(&message).ValueInt("senderId", 0) == ProfileInfo::profileId;
        Messages.push_back(Message::Create(mine ? user : other, message));
    }
}

FriendsChat::FriendsChat(const Json& object) {
    const auto found = object.is_object() ? object.find("messages") : object.end();
    if (!object.is_object() || found == object.end() || !found->is_object()) return;
    for (const auto& entry : found->items()) Friends.emplace_back(Object(entry.value()));
}

Room::Room(const Json& object) {
    const JsonPrefs prefs(&object);
    Name = prefs.ValueString("name");
    Code = prefs.ValueString("code");
    // In a friends answer "messages" is an object, so `List` gives null and the base part leaves
    // `Messages` empty for the derived rooms to fill.
    if (const Json* list = List(object, "messages")) {
        for (const Json& element : *list) Messages.emplace_back(Object(element));
    }
}

FriendsRoom::FriendsRoom(const Json& object) : Room(object) {
    if (!FriendsManager::Friends()) return;
    Messages.clear();
    const FriendsChat chat(object);
    // The friend list drives the loop, not the answer: a conversation with someone who is not an
    // accepted friend is left out, and a friend missing from the answer still gets an entry.
    for (const auto& [id, row] : *FriendsManager::Friends()) {
        if (id == ProfileInfo::profileId || row.Status() != FriendStatus::STATUS_ACCEPTED) continue;
        const auto talk = std::ranges::find_if(chat.Friends, [id](const Friend& other) { return other.Id() == id; });
        if (talk != chat.Friends.end() && !talk->Messages.empty()) {
            Messages.push_back(Message::Create(row, talk->Messages.back()));
        } else {
            Messages.push_back(Message::Create(row, Localizer::GetText("ChatNoMessagesYet")));
        }
    }
    // Placeholders have id 0, so ids 0, 42, 0, 17 become 0, 0, 17, 42. The stable sort keeps the
    // placeholders in friend-list order.
    std::ranges::stable_sort(Messages, {}, &Message::Id);
    if (const Json* requests = List(object, "requests")) {
        for (const Json& element : *requests) AddAsFriendRequests.push_back(Player::Create(Object(element)));
    }
}

// `Object` checks the element in the initializer, before the body reads any key. `ClansRoom` can
// therefore pass its elements on unchecked.
RequestToJoinClan::RequestToJoinClan(const Json& object) : applicant(Player::Create(Object(object))) {
    const JsonPrefs prefs(&object);
    id = prefs.ValueInt("requestId", 0);
    createTime = prefs.ValueLong("createTime", 0);
}

ClansRoom::ClansRoom(const Json& object) : Room(object) {
    if (const Json* requests = List(object, "requests")) {
        for (const Json& element : *requests) ClanJoinRequests.emplace_back(element);
    }
}

Chat::Chat(const Json& object) {
    if (!object.is_object()) throw MalformedAnswer("the answer is not an object");
    // A missing "ban" leaves 0, but a null one is present and not a number, so it throws. The ban
    // is read before the return below, so an answer without rooms still delivers it.
    if (const auto ban = object.find("ban"); ban != object.end()) {
        if (!ban->is_number()) throw MalformedAnswer("\"ban\" is not a number");
        Ban = BanSeconds(*ban);
    }
    const auto messages = object.find("messages");
    if (messages == object.end() || !messages->is_object()) return;
    for (const ChatRoom room : kAllRooms) {
        const auto found = messages->find(RoomKey(room));
        if (found != messages->end() && found->is_object()) Rooms[room] = std::make_shared<Room>(*found);
    }
}

Chat::Chat(ChatRoom key, std::shared_ptr<Room> room) { Rooms[key] = std::move(room); }

FriendRoom::FriendRoom(const Json& object, FriendMessageManager* messages) : Room(object) {
    const FriendsChat chat(object);
    if (chat.Friends.empty()) return;
    // The manager gets the whole chat, before the first conversation is copied. With no friends in
    // the answer this is not reached and `friendId` stays -1.
    if (messages != nullptr) messages->CheckNewMessages(chat);
    const Friend& first = chat.Friends.front();
    Messages.insert(Messages.end(), first.Messages.begin(), first.Messages.end());
    friendId = first.Id();
}

}  // namespace KR::Models
