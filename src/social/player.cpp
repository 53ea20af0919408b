/*
 * Builds players and their social identities from server JSON or from given values, and judges
 * from the game clock whether a player is online. Create from JSON fills a default player key by
 * key, so missing data leaves defaults, while the version with values goes through the
 * constructor. Clans are held as shared immutable records, so copies of a player share one clan
 * object.
 */
#include "src/social/player.h"

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/social/clan.h"

namespace KR::Models {

namespace {

// The profile's clan record as a listed clan, with no rank.
std::shared_ptr<const Clan> ListedClan(const std::shared_ptr<const ::Clan>& clan) {
    // A null clan stays null, so a player without a clan is not given an empty one.
    if (clan == nullptr) return nullptr;
    auto listed = std::make_shared<Clan>();
    // Assigns only the base part of the listed clan; the members it adds keep their defaults.
    static_cast<::Clan&>(*listed) = *clan;
    return listed;
}

}  // namespace

std::optional<Social> Social::Create(const JsonPrefs& prefs) {
    // Empty values are skipped and the first match wins: with "facebook" empty and "vkontakte" set
    // to "42", the result is Vkontakte with uid 42.
    for (const auto& member : EnumNames::Members<SocialPlatform>()) {
        std::string uid = prefs.ValueString(engine::ToAsciiLower(member.name));
        if (!uid.empty()) return Social(member.value, std::move(uid));
    }
    return std::nullopt;
}

std::string Social::ToString() const {
    return fmt::format("[Social: Platform={0}, Uid={1}]", EnumNames::Name(Platform), Uid);
}

// The social identity is set even when uid is empty, unlike Create from JSON, which leaves it
// unset when no network has a uid.
Player::Player(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform, std::string uid,
               std::int64_t lastActivityTimestamp, bool isVip, std::shared_ptr<const ::Clan> clan)
    : m_id(id),
      m_nickName(std::move(nickName)),
      m_score(score),
      m_lastActivityTimestamp(lastActivityTimestamp),
      m_isVip(isVip),
      m_social(Models::Social(platform, std::move(uid))),
      m_clan(ListedClan(clan)) {}

Player Player::Create(const JsonPrefs& prefs) {
    Player player;
    player.m_id = prefs.ValueInt(PLAYERID_KEY, 0);
    player.m_nickName = prefs.ValueString(NICKNAME_KEY);
    player.m_score = prefs.ValueInt(SCORE_KEY, 0);
    player.m_lastActivityTimestamp = prefs.ValueLong(LAST_ACTIVITY_TIMESTAMP_KEY, 0);
    player.m_isVip = prefs.ValueBool(VIP_KEY, false);
    player.m_social = Models::Social::Create(prefs);
    if (const Json* clan = prefs.ValueObjectDict(CLAN_KEY, nullptr)) {
        player.m_clan = std::make_shared<const Models::Clan>(Models::Clan::Create(JsonPrefs(clan)));
    }
    return player;
}

Player Player::Create(const Json& object) { return object.is_object() ? Create(JsonPrefs(&object)) : Player(); }

Player Player::Create(std::int32_t id, std::string nickName, std::int32_t score, SocialPlatform platform,
                      std::string uid, std::int64_t lastActivityTimestamp, bool isVip,
                      std::shared_ptr<const ::Clan> clan) {
    return Player(id, std::move(nickName), score, platform, std::move(uid), lastActivityTimestamp, isVip,
                  std::move(clan));
}

// Converts to the base type while sharing ownership, so the result stays valid after the player is
// gone; null without a clan.
std::shared_ptr<const ::Clan> Player::ClanOf() const { return m_clan; }

bool Player::IsOnline() const {
    // Zero is also the default for a missing key, so an unknown time means offline.
    if (m_lastActivityTimestamp <= 0) return false;
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    // With now at 1000, activity at 701 gives 299 and is online, while 700 gives 300 and is
    // offline.
    return now - m_lastActivityTimestamp < kOnlineSeconds;
}

std::string Player::ToString() const {
    return fmt::format("[Player: Id={0}, NickName={1}, Score={2}, Social={3}, LastActivityTimestamp={4}, Vip={5}, "
                       "Clan={6}]",
                       m_id, m_nickName, m_score, m_social ? m_social->ToString() : "", m_lastActivityTimestamp,
                       m_isVip, m_clan ? m_clan->ToString() : "");
}

}  // namespace KR::Models
