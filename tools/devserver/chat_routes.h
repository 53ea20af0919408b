// The devserver's chat, kept in memory for the server's life. Rooms go by the requester's place
// (a country room "GB"; region and city "UNKNOWN"), each message with an id that grows across the
// server, listed oldest first and newer than the asked id; the clan room lists its messages and,
// to the clan's commander, its join requests; friend conversations come newest first with
// "senderId". "/player/chatBan" is for moderators only and bans for the options' ban time, which
// every chat answer of the banned player then carries as "ban"; "/player/chatComplaint" needs the
// options' complaint level; "/chat/blacklist/add" hides a player's messages from the requester.
// Texts are cut at 150 characters. Clans, their members and requests are the store's. Tests seed
// privileges. Called from the
// handler threads inside the request's store transaction; safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class ChatRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    static constexpr std::size_t kTextBound = 150;
    // Messages a room lists at most per answer.
    static constexpr std::size_t kMessagesPerAnswer = 100;

    static bool Handles(const std::string& path);
    // Answers a chat path of `player`; false for a refused request (`answer` holds the error
    // envelope then).
    bool Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options, std::int64_t now,
                StoreTransaction& transaction, Json& answer);

    // 0 an ordinary player, 1 a moderator, 2 an administrator.
    std::int32_t Privilege(std::int64_t player);
    void SetPrivilege(std::int64_t player, std::int32_t privilege);
    // The ban time of `player`, 0 without one.
    std::int64_t BanOf(std::int64_t player);
    // Sets it directly (a ban that has passed, for tests).
    void SetBan(std::int64_t player, std::int64_t until);

private:
    struct Message {
        std::int64_t id = 0;
        std::int64_t sender = 0;
        std::string text;
        std::int64_t createTime = 0;
        bool moderator = false;
    };
    bool AnswerLocked(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                      std::int64_t now, StoreTransaction& transaction, Json& answer);
    Json Rooms(std::int64_t player, const Fields& fields, StoreTransaction& transaction);
    Json RoomOf(const std::string& key, std::int64_t player, std::int64_t after, StoreTransaction& transaction);
    Json ClanRoom(std::int64_t player, std::int64_t clanId, std::int64_t after, StoreTransaction& transaction);
    Json Friends(std::int64_t player, std::int64_t only, std::int64_t after, StoreTransaction& transaction);
    Json MessageJson(const Message& message, StoreTransaction& transaction) const;
    void Post(const std::string& key, std::int64_t player, const std::string& text, std::int64_t now);
    bool Hidden(std::int64_t reader, std::int64_t sender) const;

    std::mutex m_lock;
    std::int64_t m_lastId = 0;
    // Room key ("country:GB", "clan:3", "friend:1:2") to its messages, oldest first.
    std::map<std::string, std::vector<Message>> m_rooms;
    std::map<std::int64_t, std::int32_t> m_privileges;
    std::map<std::int64_t, std::int64_t> m_bans;
    std::map<std::int64_t, std::set<std::int64_t>> m_blacklists;
    std::map<std::int64_t, std::set<std::int64_t>> m_complaints;
};

}  // namespace devserver
