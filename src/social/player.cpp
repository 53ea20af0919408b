#include "src/social/player.h"

#include <type_traits>

#include "src/data/clan.h"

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

namespace {

template <class T>
T ValueOf(const Json& object, const char* key, T otherwise) {
    const auto found = object.find(key);
    if (found == object.end()) return otherwise;
    if constexpr (std::is_same_v<T, bool>) {
        return found->is_boolean() ? found->get<bool>() : otherwise;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->get<std::string>() : otherwise;
    } else {
        return found->is_number_integer() ? found->get<T>() : otherwise;
    }
}

}  // namespace

Player Player::Create(const Json& object) {
    if (!object.is_object()) return {};
    std::shared_ptr<const Clan> clan;
    if (const auto found = object.find("clan"); found != object.end() && found->is_object()) {
        auto record = std::make_shared<Clan>();
        record->id = ValueOf<std::int32_t>(*found, "id", 0);
        record->name = ValueOf<std::string>(*found, "name", "");
        record->image = ValueOf<std::string>(*found, "image", "");
        clan = std::move(record);
    }
    return Player(ValueOf<std::int32_t>(object, "id", 0), ValueOf<std::string>(object, "nickName", ""),
                  ValueOf<std::int32_t>(object, "score", 0), SocialPlatform::Undefined, "",
                  ValueOf<std::int64_t>(object, "lastActiveTime", 0), ValueOf<bool>(object, "isVip", false),
                  std::move(clan));
}

}  // namespace KR::Models
