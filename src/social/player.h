// `KR::Models::Social` and `KR::Models::Player`: a person as the game server and the social
// networks know them: a player (another one, or the user) with an optional social-network
// identity and an optional clan. Read from server JSON by `Create`, where a missing or mistyped
// key gives its default, or built from values; never written back. Plain values; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/json.h"
#include "platform/engine/json.h"
#include "src/data/social_platform.h"

class Clan;
class JsonPrefs;

namespace KR::Models {

class Clan;

class Social {
public:
    Social() = default;
    Social(SocialPlatform platform, std::string uid) : Platform(platform), Uid(std::move(uid)) {}
    Social(SocialPlatform platform, std::string uid, std::string firstName, std::string lastName, std::string avatarUrl)
        : FirstName(std::move(firstName)),
          LastName(std::move(lastName)),
          AvatarURL(std::move(avatarUrl)),
          Platform(platform),
          Uid(std::move(uid)) {}

    // The first non-empty string under a network's lower-case name ("facebook", "vkontakte", ...),
    // in the networks' order; none when there is no such key.
    static std::optional<Social> Create(const JsonPrefs& prefs);

    // "[Social: Platform=<name>, Uid=<uid>]"
    std::string ToString() const;

    std::string FirstName;
    std::string LastName;
    std::string AvatarURL;
    SocialPlatform Platform = SocialPlatform::Undefined;
    std::string Uid;
};

class Player {
public:
    static constexpr const char* PLAYERID_KEY = "id";
    static constexpr const char* NICKNAME_KEY = "nickName";
    static constexpr const char* SCORE_KEY = "score";
    static constexpr const char* LAST_ACTIVITY_TIMESTAMP_KEY = "lastActiveTime";
    static constexpr const char* VIP_KEY = "isVip";
    static constexpr const char* CLAN_KEY = "clan";
    // Last activity within this many seconds of the game clock counts as online.
    static constexpr std::int64_t kOnlineSeconds = 300;

    Player() = default;
    Player(SocialPlatform platform, std::string uid) : m_social(Models::Social(platform, std::move(uid))) {}
    Player(SocialPlatform platform, std::string uid, std::string firstName, std::string lastName, std::string avatarUrl)
        : m_social(Models::Social(platform, std::move(uid), std::move(firstName), std::move(lastName),
                                  std::move(avatarUrl))) {}
    Player(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform, std::string uid,
           std::int64_t lastActivityTimestamp, bool isVip, std::shared_ptr<const ::Clan> clan);

    static Player Create(const JsonPrefs& prefs);
    // The same from a server object; anything else gives an empty player.
    static Player Create(const Json& object);
    static Player Create(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform,
                         std::string uid, std::int64_t lastActivityTimestamp, bool isVip,
                         std::shared_ptr<const ::Clan> clan);

    std::int32_t Id() const { return m_id; }
    void SetId(std::int32_t value) { m_id = value; }
    const std::string& NickName() const { return m_nickName; }
    void SetNickName(std::string value) { m_nickName = std::move(value); }
    std::int32_t Score() const { return m_score; }
    void SetScore(std::int32_t value) { m_score = value; }
    std::int64_t LastActivityTimestamp() const { return m_lastActivityTimestamp; }
    void SetLastActivityTimestamp(std::int64_t value) { m_lastActivityTimestamp = value; }
    bool IsVip() const { return m_isVip; }
    void SetIsVip(bool value) { m_isVip = value; }
    const std::optional<Models::Social>& Social() const { return m_social; }
    void SetSocial(std::optional<Models::Social> value) { m_social = std::move(value); }
    const std::shared_ptr<const Models::Clan>& Clan() const { return m_clan; }
    void SetClan(std::shared_ptr<const Models::Clan> value) { m_clan = std::move(value); }
    // The clan as the profile's record, for callers that compare it with the profile's.
    std::shared_ptr<const ::Clan> ClanOf() const;
    // Active less than five minutes ago on the game clock; a time in the future counts too.
    bool IsOnline() const;
    std::string ToString() const;

private:
    std::int32_t m_id = 0;
    std::string m_nickName;
    std::int32_t m_score = 0;
    std::int64_t m_lastActivityTimestamp = 0;
    bool m_isVip = false;
    std::optional<Models::Social> m_social;
    std::shared_ptr<const Models::Clan> m_clan;
};

}  // namespace KR::Models
