/*
 * Answers the chat paths from maps in memory, with clans, friends and player records read through
 * the request's transaction. Answer holds the one mutex for the whole request and hands over to
 * AnswerLocked, which checks the fields, changes the maps and builds the reply through Rooms,
 * ClanRoom or Friends. The private helpers count on that lock being held, while the public getters
 * and setters take it themselves, so the former must not call the latter. A sent message is stored
 * before its room is listed, so the sender's own answer can include it.
 */
#include "tools/devserver/chat_routes.h"

#include <algorithm>

#include "tools/devserver/player_records.h"
#include "tools/devserver/player_text.h"
#include "tools/devserver/signed_form.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

// The codes of a refusal: 1000 for fields that do not fit, 1001 for a player without the right,
// 1002 for one whose ban still runs.
constexpr int kInvalidParameters = 1000;
constexpr int kForbidden = 1001;
constexpr int kBanned = 1002;
// Added to `now`, so it has to be in the same unit as the request's time.
constexpr std::int64_t kDefaultBanTime = 3600;
constexpr std::int64_t kDefaultComplainLevel = 9;
// Places the devserver does not know are named so, which the client shows no room for.
constexpr const char* kUnknownPlace = "UNKNOWN";

ChatRoutes::Json Refused(int code) { return {{"status", 0}, {"error", code}}; }

// A message every reader's answer can carry.
bool Writable(const std::string& text) { return !text.empty() && PlayerText::IsUtf8(text); }

// Falls back to `otherwise` when the section is missing or no object, and when the value is
// missing or no integer, so odd options never throw here.
std::int64_t ChatOption(const ChatRoutes::Json& options, const char* key, std::int64_t otherwise) {
    const auto section = options.find("Chat");
    if (section == options.end() || !section->is_object()) return otherwise;
    const auto value = section->find(key);
    return value != section->end() && value->is_number_integer() ? value->get<std::int64_t>() : otherwise;
}

// At most `bound` code points of `text`.
std::string Bounded(const std::string& text, std::size_t bound) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // can only fall in front of a character's first byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
        // Stops at the first character beyond the bound: "aéb" with bound 2 counts a and é, then
        // meets b at index 3 and returns the three bytes of "aé".
        if (points++ == bound) return text.substr(0, i);
    }
    return text;
}

// Orders the two ids so that both sides reach the same conversation: 7 writing to 3 and 3 writing
// to 7 both give "friend:3:7".
std::string FriendKey(std::int64_t a, std::int64_t b) {
    return "friend:" + std::to_string(std::min(a, b)) + ":" + std::to_string(std::max(a, b));
}

// Only status 1 counts as accepted; an open request between the two is not enough to send a
// message.
bool IsAcceptedFriend(std::int64_t player, std::int64_t other, StoreTransaction& transaction) {
    const auto friends = transaction.friends().FriendsOf(player);
    return std::ranges::any_of(friends, [other](const FriendTable::Friend& entry) { return entry.player == other && entry.status == 1; });
}

}  // namespace

// Has to list the same paths as the branches of AnswerLocked, which returns true with the answer
// untouched for a path it has no branch for.
bool ChatRoutes::Handles(const std::string& path) {
    static const char* const kPaths[] = {"/chat/getMessages",     "/chat/getClanMessages",     "/chat/getFriendsMessages",
                                         "/chat/setMessage",      "/chat/setClanMessage",      "/chat/setFriendMessage",
                                         "/player/approveClanRequest", "/player/rejectClanRequest", "/player/chatBan",
                                         "/player/chatComplaint", "/chat/blacklist/add"};
    return std::ranges::find(kPaths, path) != std::end(kPaths);
}

std::int32_t ChatRoutes::Privilege(std::int64_t player) {
    const std::lock_guard lock(m_lock);
    const auto found = m_privileges.find(player);
    return found == m_privileges.end() ? 0 : found->second;
}

void ChatRoutes::SetPrivilege(std::int64_t player, std::int32_t privilege) {
    const std::lock_guard lock(m_lock);
    m_privileges[player] = privilege;
}

std::int64_t ChatRoutes::BanOf(std::int64_t player) {
    const std::lock_guard lock(m_lock);
    const auto found = m_bans.find(player);
    return found == m_bans.end() ? 0 : found->second;
}

// `until` is the moment the ban ends, not its length; a second call replaces the first.
void ChatRoutes::SetBan(std::int64_t player, std::int64_t until) {
    const std::lock_guard lock(m_lock);
    m_bans[player] = until;
}

// The list is the reader's own, so hiding works one way: the sender still sees the reader's
// messages. Looking it up with find adds no empty list for the reader.
bool ChatRoutes::Hidden(std::int64_t reader, std::int64_t sender) const {
    const auto list = m_blacklists.find(reader);
    return list != m_blacklists.end() && list->second.contains(sender);
}

// The sender's record is built anew for each answer, while the moderator mark is the one stored
// when the message was posted, so a later change of privilege does not alter old messages.
ChatRoutes::Json ChatRoutes::MessageJson(const Message& message, StoreTransaction& transaction) const {
    Json json = PlayerRecord(message.sender, transaction);
    json["messageId"] = message.id;
    json["message"] = message.text;
    json["createTime"] = message.createTime;
    json["isModerator"] = message.moderator;
    return json;
}

// A room nobody has written in has no entry yet and gives an empty array. The pointers collected
// here stay valid because the held lock keeps the room from growing.
ChatRoutes::Json ChatRoutes::RoomOf(const std::string& key, std::int64_t player, std::int64_t after,
                                    StoreTransaction& transaction) {
    Json messages = Json::array();
    const auto room = m_rooms.find(key);
    if (room != m_rooms.end()) {
        std::vector<const Message*> listed;
        for (const Message& message : room->second) {
            if (message.id > after && !Hidden(player, message.sender)) listed.push_back(&message);
        }
        // Keeps the newest messages when too many are left: of 130 listed, first is 30 and entries
        // 30 to 129 go out, still oldest first. Hidden messages were dropped before, so they take
        // up no places.
        const std::size_t first = listed.size() > kMessagesPerAnswer ? listed.size() - kMessagesPerAnswer : 0;
        for (std::size_t i = first; i < listed.size(); ++i) messages.push_back(MessageJson(*listed[i], transaction));
    }
    return messages;
}

ChatRoutes::Json ChatRoutes::Rooms(std::int64_t player, const Fields& fields, StoreTransaction& transaction) {
    // The last id the client has seen comes in a field named after the room; a missing or
    // unreadable one counts as 0, which lists from the beginning.
    const auto after = [&fields](const char* room) {
        const auto found = fields.find(room);
        return found == fields.end() ? std::int64_t{0} : SignedForm::Integer(found->second).value_or(0);
    };
    return {{"country", {{"name", "GB"}, {"code", "GB"}, {"messages", RoomOf("country:GB", player, after("country"), transaction)}}},
            {"region", {{"name", kUnknownPlace}, {"code", ""}, {"messages", Json::array()}}},
            {"city", {{"name", kUnknownPlace}, {"code", ""}, {"messages", Json::array()}}}};
}

// When the clan is not found, the name is empty and no requests are listed, but the answer keeps
// its shape.
ChatRoutes::Json ChatRoutes::ClanRoom(std::int64_t player, std::int64_t clanId, std::int64_t after, StoreTransaction& transaction) {
    const auto clan = transaction.clans().Find(clanId);
    Json requests = Json::array();
    if (clan && clan->commander == player) {
        for (const ClanTable::Request& request : transaction.clans().Requests(clanId)) {
            Json json = PlayerRecord(request.applicant, transaction);
            json["requestId"] = request.id;
            json["createTime"] = request.createTime;
            requests.push_back(std::move(json));
        }
    }
    return {{"name", clan ? clan->name : std::string()},
            {"code", std::to_string(clanId)},
            {"messages", RoomOf("clan:" + std::to_string(clanId), player, after, transaction)},
            {"requests", requests}};
}

// `only` narrows the conversations to one friend, with 0 meaning all of them. Open requests are
// gathered regardless of it.
ChatRoutes::Json ChatRoutes::Friends(std::int64_t player, std::int64_t only, std::int64_t after, StoreTransaction& transaction) {
    Json messages = Json::object();
    Json requests = Json::array();
    for (const FriendTable::Friend& other : transaction.friends().FriendsOf(player)) {
        // Status 0 is a request still open, and `incoming` leaves out the ones this player sent
        // himself.
        if (other.status == 0 && other.incoming) requests.push_back(PlayerRecord(other.player, transaction));
        if (other.status != 1 || (only != 0 && other.player != only)) continue;
        Json conversation = Json::array();
        const auto room = m_rooms.find(FriendKey(player, other.player));
        if (room != m_rooms.end()) {
            // Rooms are stored oldest first, so walking backwards gives the newest first.
            for (auto message = room->second.rbegin(); message != room->second.rend(); ++message) {
                if (message->id <= after) continue;
                conversation.push_back({{"messageId", message->id},
                                        {"message", message->text},
                                        {"createTime", message->createTime},
                                        {"senderId", message->sender}});
            }
        }
        Json entry = PlayerRecord(other.player, transaction);
        entry["messages"] = std::move(conversation);
        messages[std::to_string(other.player)] = std::move(entry);
    }
    return {{"messages", messages}, {"requests", requests}};
}

// Needs m_lock held, and reads m_privileges directly because Privilege would lock the same mutex
// again. One counter numbers the messages of all rooms, so ids rise within a room but may have
// gaps. The first message to a key creates its room.
void ChatRoutes::Post(const std::string& key, std::int64_t player, const std::string& text, std::int64_t now) {
    const auto privilege = m_privileges.find(player);
    m_rooms[key].push_back({++m_lastId, player, Bounded(text, kTextBound), now,
                            privilege != m_privileges.end() && privilege->second >= 1});
}

bool ChatRoutes::Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                        std::int64_t now, StoreTransaction& transaction, Json& answer) {
    const std::lock_guard lock(m_lock);
    if (!AnswerLocked(path, fields, player, options, now, transaction, answer)) return false;
    // Adds the ban to the answers of reading and sending paths; the time is given as stored, even
    // when it has passed.
    if (path.starts_with("/chat/get") || path.starts_with("/chat/set")) {
        const auto ban = m_bans.find(player);
        answer["ban"] = ban == m_bans.end() ? 0 : ban->second;
    }
    return true;
}

bool ChatRoutes::AnswerLocked(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                              std::int64_t now, StoreTransaction& transaction, Json& answer) {
    const auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    // Replaces whatever the answer held and returns false, so a branch can refuse in one return
    // statement.
    const auto refuse = [&answer](int code) {
        answer = Refused(code);
        return false;
    };
    // Missing or unreadable becomes 0, which the moderation branches refuse as a player and
    // Friends takes as every friend.
    const std::int64_t other = SignedForm::Integer(field("playerId")).value_or(0);
    const auto membership = transaction.clans().MembershipOf(player);
    const bool inClan = membership.has_value();
    // A ban is over at its very end time: until 4600, a request at 4599 is refused and one at 4600
    // passes. Checking contains first keeps the subscript from adding an entry.
    const bool banned = m_bans.contains(player) && m_bans[player] > now;
    if (path == "/chat/getMessages") {
        answer["messages"] = Rooms(player, fields, transaction);
    } else if (path == "/chat/setMessage") {
        const std::string text = field("message");
        // Fields are checked before the ban, so a banned player sending an empty text gets 1000,
        // not 1002.
        if (field("room") != "country" || !Writable(text)) return refuse(kInvalidParameters);
        if (banned) return refuse(kBanned);
        Post("country:GB", player, text, now);
        // Rooms reads the last seen id from the field "country", but this path sends it as
        // "lastMessageId", so it is passed on under the other name.
        Fields after{{"country", field("lastMessageId")}};
        answer["messages"] = Rooms(player, after, transaction);
    } else if (path == "/chat/getClanMessages" || path == "/chat/setClanMessage") {
        if (!inClan) return refuse(kForbidden);
        // On the reading path "clan" carries the last seen message id, not a clan; which clan is
        // listed comes from the membership alone.
        std::int64_t after = SignedForm::Integer(field("clan")).value_or(0);
        if (path == "/chat/setClanMessage") {
            if (!Writable(field("message"))) return refuse(kInvalidParameters);
            if (banned) return refuse(kBanned);
            Post("clan:" + std::to_string(membership->clan), player, field("message"), now);
            after = SignedForm::Integer(field("lastMessageId")).value_or(0);
        }
        // Merges the room's keys into the answer, keeping others the caller has already put there.
        answer.update(ClanRoom(player, membership->clan, after, transaction));
    } else if (path == "/chat/getFriendsMessages" || path == "/chat/setFriendMessage") {
        std::int64_t after = SignedForm::Integer(field("lastMessageId")).value_or(0);
        if (path == "/chat/setFriendMessage") {
            if (!Writable(field("message")) || !IsAcceptedFriend(player, other, transaction)) return refuse(kInvalidParameters);
            if (banned) return refuse(kBanned);
            Post(FriendKey(player, other), player, field("message"), now);
        }
        answer.update(Friends(player, other, after, transaction));
    } else if (path == "/player/approveClanRequest" || path == "/player/rejectClanRequest") {
        const auto request = transaction.clans().FindRequest(SignedForm::Integer(field("requestId")).value_or(0));
        if (!request) return refuse(kInvalidParameters);
        const auto clan = transaction.clans().Find(request->clan);
        // The right is checked against the clan the request names, so a commander cannot decide on
        // another clan's requests.
        if (!clan || clan->commander != player) return refuse(kForbidden);
        // The applicant learns his clan from his next profile answer.
        if (path == "/player/approveClanRequest") transaction.clans().Join(request->applicant, request->clan, false);
        // Both decisions remove the request, so deciding the same one again finds nothing and is
        // refused with 1000.
        transaction.clans().RemoveRequest(request->id);
    } else if (path == "/player/chatBan") {
        const auto privilege = m_privileges.find(player);
        if (privilege == m_privileges.end() || privilege->second < 1) return refuse(kForbidden);
        if (other <= 0 || other == player) return refuse(kInvalidParameters);
        // Counts from now and replaces an earlier ban instead of adding to it: with the default
        // time, a ban at 1000 lasts until 4600.
        m_bans[other] = now + ChatOption(options, "moderatorAvailableBanTime", kDefaultBanTime);
    } else if (path == "/player/chatComplaint") {
        // A raise by 0 serves to read the experience that the level is worked out from.
        const std::int64_t level = LevelOf(transaction.players().RaiseExperience(player, 0));
        if (level < ChatOption(options, "minComplainLevel", kDefaultComplainLevel)) return refuse(kForbidden);
        if (other <= 0 || other == player) return refuse(kInvalidParameters);
        // A set per accused player, so repeated complaints from the same player count once.
        m_complaints[other].insert(player);
    } else if (path == "/chat/blacklist/add") {
        if (other <= 0 || other == player) return refuse(kInvalidParameters);
        m_blacklists[player].insert(other);
    }
    return true;
}

}  // namespace devserver
