// The daily quests as the profile's "DailyTasks" holds them: `Quest` (one task with its action,
// progress, target, end and reward), `QuestsModel` (the set and the reward of the whole set) and
// `QuestsOptionsModel` (the set's reward as the server options state it). Read once from JSON,
// where a missing key or a value that does not convert gives the default; plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/data/price.h"

namespace KR::Models {

class Quest {
public:
    enum class QuestAction : std::int32_t {
        EarnFuel = 0, EarnReloadSpeedBooster = 1, EarnSpeedBooster = 2, EarnAttackBooster = 3, EarnHeal = 4,
        EarnMine = 5, Move = 6, Fly = 7, Play = 8, PlayDeathmatch = 9, PlayTeam = 10, PlayShotless = 11,
        PlayMoveless = 12, Win = 13, PlayNeverDie = 14, Shoot = 15, Hit = 16, Die = 17, Kill = 18, Revenge = 19,
        EarnSilver = 20, EarnExperience = 21, Prolong = 22, BuyFuel = 23, BuyModule = 24, BuyCamouflage = 25,
        BuyDecal = 26, UseConsumable = 27
    };
    KR_ENUM_NAMES_IN_CLASS(QuestAction, EarnFuel, EarnReloadSpeedBooster, EarnSpeedBooster, EarnAttackBooster, EarnHeal,
                           EarnMine, Move, Fly, Play, PlayDeathmatch, PlayTeam, PlayShotless, PlayMoveless, Win,
                           PlayNeverDie, Shoot, Hit, Die, Kill, Revenge, EarnSilver, EarnExperience, Prolong, BuyFuel,
                           BuyModule, BuyCamouflage, BuyDecal, UseConsumable)

    class QuestReward {
    public:
        const std::optional<ProfileInfo::Price>& Base() const { return baseReward; }
        const std::optional<ProfileInfo::Price>& VIP() const { return vipReward; }

        std::optional<ProfileInfo::Price> baseReward;
        std::optional<ProfileInfo::Price> vipReward;
    };

    // A `Move` quest counts metres but shows kilometres; in the flying title it is a `Fly` quest.
    Quest(const Json& object, std::int32_t slot);

    std::int32_t SlotId() const { return slotId; }
    QuestAction Action() const { return action; }
    float Progress() const { return progress; }
    std::int32_t Amount() const { return amount; }
    std::int64_t ExpirationTime() const { return expirationTime; }
    const std::optional<QuestReward>& Reward() const { return reward; }
    bool IsRewardReceived() const { return isRewardReceived; }
    bool IsDone() const { return progress >= static_cast<float>(amount); }

private:
    std::int32_t slotId = 0;
    QuestAction action = QuestAction::EarnFuel;
    float progress = 0.0f;
    std::int32_t amount = 0;
    std::int64_t expirationTime = 0;
    std::optional<QuestReward> reward;
    bool isRewardReceived = false;
};

class QuestsModel {
public:
    // Null (or a non-object) gives an empty model without quests.
    explicit QuestsModel(const Json* object);

    std::int64_t ExpirationTime() const { return expirationTime; }
    const ProfileInfo::Price& Reward() const { return reward; }
    bool IsRewardReceived() const { return isRewardReceived; }
    // None when "tasks" is missing or not a list.
    const std::optional<std::vector<Quest>>& Quests() const { return quests; }

private:
    std::int64_t expirationTime = 0;
    ProfileInfo::Price reward = ProfileInfo::Price::Silver(0);
    bool isRewardReceived = false;
    std::optional<std::vector<Quest>> quests;
};

class QuestsOptionsModel {
public:
    // "Reward" {"value", "currency"}; none when missing or not an object.
    explicit QuestsOptionsModel(const Json* object);
    const std::optional<ProfileInfo::Price>& Reward() const { return reward; }

private:
    std::optional<ProfileInfo::Price> reward;
};

}  // namespace KR::Models
