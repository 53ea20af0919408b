// `KR::Models::Player`: a player as the social widgets show one: server id, nickname, score, the
// social identity (network and uid) when there is one, last activity, VIP flag and clan.
// A plain value; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/json.h"
#include "src/data/social_platform.h"

class Clan;

namespace KR::Models {

struct SocialIdentity {
    SocialPlatform Platform = SocialPlatform::Undefined;
    std::string Uid;
};

class Player {
public:
    Player() = default;
    // The identity counts only with a network and a uid.
    Player(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform, std::string uid,
           std::int64_t lastActivityTimestamp, bool isVip, std::shared_ptr<const Clan> clan);

    // From a server object: "id", "nickName", "score", "lastActiveTime", "isVip" and the "clan"
    // object ("id", "name", "image"); a missing or mistyped value keeps its default.
    static Player Create(const Json& object);

    std::int32_t Id() const { return m_id; }
    void SetId(std::int32_t value) { m_id = value; }
    const std::string& NickName() const { return m_nickName; }
    void SetNickName(std::string value) { m_nickName = std::move(value); }
    std::int32_t Score() const { return m_score; }
    const std::optional<SocialIdentity>& Social() const { return m_social; }
    std::int64_t LastActivityTimestamp() const { return m_lastActivityTimestamp; }
    bool IsVip() const { return m_isVip; }
    const std::shared_ptr<const Clan>& ClanOf() const { return m_clan; }

private:
    std::int32_t m_id = 0;
    std::string m_nickName;
    std::int32_t m_score = 0;
    std::optional<SocialIdentity> m_social;
    std::int64_t m_lastActivityTimestamp = 0;
    bool m_isVip = false;
    std::shared_ptr<const Clan> m_clan;
};

}  // namespace KR::Models
