/*
 * Finds friends with unread messages by comparing two maps of friend id to message id: the stored
 * one, read at construction, and one built from each friends answer. Once ids are stored,
 * CheckNewMessages marks friends but does not advance those ids; UpdateListIdFriend does that for
 * one friend at a time. A mark therefore comes back with each answer until the conversation is
 * opened.
 */
#include "src/friends/friend_message_manager.h"

#include <algorithm>
#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_models.h"
#include "src/friends/id_map_text.h"

namespace {

void Warn(const std::string& failure) { engine::Debug::LogWarning("<color=yellow> Error: " + failure + "</color>"); }

}  // namespace

FriendMessageManager::FriendMessageManager() { LoadLastMessageIds(); }

void FriendMessageManager::LoadLastMessageIds() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr && prefs->HasKey(LAST_MESSAGE_IDS_PREFS_KEY)) {
        LastMessageIdsFromStr(prefs->GetString(LAST_MESSAGE_IDS_PREFS_KEY));
    }
}

void FriendMessageManager::LastMessageIdsFromStr(const std::string& text) {
    lastMessageIds.clear();
    // Parsing without exceptions turns bad text into a discarded value, which is not an object.
    // Such text leaves the map empty without a warning.
    if (!Json::parse(text, nullptr, false).is_object()) return;
    if (std::optional<IdMap> read = IdMapFromText(text)) {
        lastMessageIds = std::move(*read);
    } else {
        Warn("\"" + std::string(LAST_MESSAGE_IDS_PREFS_KEY) + "\" holds an unreadable member");
    }
}

void FriendMessageManager::SaveLastMessageIds() const {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    prefs->SetString(LAST_MESSAGE_IDS_PREFS_KEY, IdMapToText(lastMessageIds));
    prefs->TrySave("FriendMessageManager");
}

void FriendMessageManager::CheckNewMessages(const KR::Models::FriendsChat& chat) {
    std::map<std::int32_t, std::int32_t> current;
    for (const KR::Models::Friend& other : chat.Friends) {
        // The last message in the list counts as the newest. A friend without messages gets no
        // entry.
        if (!other.Messages.empty()) current[other.Id()] = other.Messages.back().Id();
    }
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(LAST_MESSAGE_IDS_PREFS_KEY)) {
        // The first friends answer on this device: nothing counts as unread.
        if (!current.empty()) {
            // An answer without messages stores nothing, so the key stays absent and the next
            // answer is again treated as the first.
            lastMessageIds = current;
            SaveLastMessageIds();
        }
        return;
    }
    if (current.empty()) {
        Warn("no friend of the answer has messages");
        return;
    }
    m_isNewMessage = Compare(current);
}

bool FriendMessageManager::Compare(const std::map<std::int32_t, std::int32_t>& current) {
    listIdFriend.clear();
    if (lastMessageIds.empty()) return false;
    for (const auto& [friendId, messageId] : current) {
        const auto stored = lastMessageIds.find(friendId);
        // With 40 stored, a newest id of 42 marks the friend, and so does 38: the test is for a
        // difference, not for a greater id.
        if (stored != lastMessageIds.end() && stored->second != messageId) listIdFriend.push_back(friendId);
    }
    return !listIdFriend.empty();
}

void FriendMessageManager::UpdateListIdFriend(const KR::Models::Room& room) {
    const auto* conversation = dynamic_cast<const KR::Models::FriendRoom*>(&room);
    if (conversation == nullptr) return;
    // An empty conversation stores 0, so a first message with any other id will differ from it.
    lastMessageIds[conversation->friendId] = room.Messages.empty() ? 0 : room.Messages.back().Id();
    std::erase(listIdFriend, conversation->friendId);
    SaveLastMessageIds();
    // The flag stays set while another friend is still marked.
    m_isNewMessage = !listIdFriend.empty();
}

bool FriendMessageManager::IsAnyMessageFromFriend(const KR::Models::Room& room, const std::int32_t* lastId) {
    if (lastId == nullptr) return false;
    return std::ranges::any_of(room.Messages, [lastId](const KR::Models::Message& message) {
        // The user's own messages do not count, however new they are.
        return message.Id() > *lastId && message.Sender().Id() != ProfileInfo::profileId;
    });
}

bool FriendMessageManager::ContainsFriendId(const KR::Models::Message* message) const {
    return message != nullptr && std::ranges::find(listIdFriend, message->Sender().Id()) != listIdFriend.end();
}
