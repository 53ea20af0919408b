#include "src/social/player.h"

namespace KR::Models {

Player::Player(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform, std::string uid,
               std::int64_t lastActivityTimestamp, bool isVip, std::shared_ptr<const Clan> clan)
    : m_id(id),
      m_nickName(std::move(nickName)),
      m_score(score),
      m_lastActivityTimestamp(lastActivityTimestamp),
      m_isVip(isVip),
      m_clan(std::move(clan)) {
    if (platform != SocialPlatform::Undefined && !uid.empty()) m_social = SocialIdentity{platform, std::move(uid)};
}

}  // namespace KR::Models
