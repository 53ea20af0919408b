// `FriendMessageManager`: which friends have messages the user has not read. It keeps, in the
// stored preference "LastMessageIds" (a JSON object: friend id to message id), the newest message
// id seen from each friend, compares each friends answer with it and marks the friends whose
// newest id differs; opening a friend's conversation stores his id and clears his mark. The first
// answer on a device only stores. Made with each chat manager; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace KR::Models {
class FriendsChat;
class Message;
class Room;
}  // namespace KR::Models

class FriendMessageManager {
public:
    static constexpr const char* LAST_MESSAGE_IDS_PREFS_KEY = "LastMessageIds";

    FriendMessageManager();

    bool IsNewMessage() const { return m_isNewMessage; }
    void SetIsNewMessage(bool value) { m_isNewMessage = value; }
    const std::map<std::int32_t, std::int32_t>& LastMessageIds() const { return lastMessageIds; }
    const std::vector<std::int32_t>& ListIdFriend() const { return listIdFriend; }

    void LoadLastMessageIds();
    void LastMessageIdsFromStr(const std::string& text);
    void CheckNewMessages(const KR::Models::FriendsChat& chat);
    // Marks an open friend's conversation as read.
    void UpdateListIdFriend(const KR::Models::Room& room);
    void SaveLastMessageIds() const;
    // A message in `room` newer than `lastId` from somebody else.
    static bool IsAnyMessageFromFriend(const KR::Models::Room& room, const std::int32_t* lastId);
    bool ContainsFriendId(const KR::Models::Message* message) const;

private:
    bool Compare(const std::map<std::int32_t, std::int32_t>& current);

    bool m_isNewMessage = false;
    std::map<std::int32_t, std::int32_t> lastMessageIds;
    std::vector<std::int32_t> listIdFriend;
};
