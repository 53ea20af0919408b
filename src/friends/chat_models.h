// The records of the game server's friend and chat answers, read from parsed JSON where a missing
// or mistyped key gives its default: a message and its sender, a friend with his conversation,
// the friends of a friends answer, a chat room, the friends overview (one newest message per
// accepted friend) and a single conversation. A list element that is no object where one is
// expected throws `MalformedAnswer`, which drops the whole answer. Plain values; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/social/player.h"

class FriendMessageManager;

// The chat rooms, walked in this order wherever all of them are.
enum class ChatRoomKind : std::int32_t { Unspecified = 0, Country = 1, Region = 2, City = 3, Clan = 4, Friends = 5, Friend = 6 };
KR_ENUM_NAMES(ChatRoomKind, Unspecified, Country, Region, City, Clan, Friends, Friend)

namespace KR::Models {

using ChatRoom = ::ChatRoomKind;
inline constexpr ChatRoom kAllRooms[] = {ChatRoom::Unspecified, ChatRoom::Country, ChatRoom::Region, ChatRoom::City,
                                         ChatRoom::Clan,        ChatRoom::Friends, ChatRoom::Friend};

// The room's key in chat answers ("country", ...).
std::string RoomKey(ChatRoom room);

class MalformedAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Message {
public:
    Message() = default;
    // Reads a message object; its sender is read from the same object.
    explicit Message(const Json& object);
    // A message object with another sender.
    static Message Create(const Player& sender, const Json& object);
    // The message with another sender.
    static Message Create(const Player& sender, Message message);
    // Only a sender and a text (id 0, time 0).
    static Message Create(const Player& sender, std::string text);

    const Player& Sender() const { return sender; }
    std::int32_t Id() const { return id; }
    const std::string& Content() const { return content; }
    std::int64_t CreateTime() const { return createTime; }
    bool IsModerator() const { return isModerator; }

private:
    Player sender;
    std::int32_t id = 0;
    std::string content;
    std::int64_t createTime = 0;
    bool isModerator = false;
};

class Friend : public Player {
public:
    // The conversation in the answer's reverse order (oldest first), empty while the friend list
    // is not loaded.
    explicit Friend(const Json& object);
    std::vector<Message> Messages;
};

class FriendsChat {
public:
    // One friend per value of the object under "messages".
    explicit FriendsChat(const Json& object);
    std::vector<Friend> Friends;
};

class Room {
public:
    Room() = default;
    explicit Room(const Json& object);
    Room(std::string name, std::string code, ChatRoom type) : Name(std::move(name)), Code(std::move(code)), type(type) {}
    virtual ~Room() = default;

    std::string Name;
    std::string Code;
    std::vector<Message> Messages;
    ChatRoom type = ChatRoom::Unspecified;
};

class FriendsRoom : public Room {
public:
    // One message per accepted friend but the user, by ascending id (the "ChatNoMessagesYet"
    // entries of friends without messages first).
    explicit FriendsRoom(const Json& object);
    std::vector<Player> AddAsFriendRequests;
};

class RequestToJoinClan {
public:
    explicit RequestToJoinClan(const Json& object);
    std::int32_t Id() const { return id; }
    std::int64_t CreateTime() const { return createTime; }
    const Player& Applicant() const { return applicant; }
    bool operator==(const RequestToJoinClan& other) const { return id == other.id; }

private:
    std::int32_t id = 0;
    std::int64_t createTime = 0;
    Player applicant;
};

class ClansRoom : public Room {
public:
    explicit ClansRoom(const Json& object);
    std::vector<RequestToJoinClan> ClanJoinRequests;
};

class FriendRoom : public Room {
public:
    // The first friend's conversation; `messages`, when given, first compares it with what was read.
    FriendRoom(const Json& object, FriendMessageManager* messages);
    std::int32_t friendId = -1;
};

// One chat answer: its rooms by kind and the time its ban lasts until (0 or less: none). A "ban"
// that is there and no number throws `MalformedAnswer`.
class Chat {
public:
    // Every room under "messages", keyed by its lower-case name.
    explicit Chat(const Json& object);
    // One room of a clan or friends answer, with no ban.
    Chat(ChatRoom key, std::shared_ptr<Room> room);

    std::map<ChatRoom, std::shared_ptr<Room>> Rooms;
    std::int64_t Ban = 0;
};

}  // namespace KR::Models
