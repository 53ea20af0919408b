// `BattleChatPanelItemData`: one message of the battle chat: a quick command of a player, or (as
// `BattleInfoPanelKillingItemData`) a kill with its killer, weapon and victim. It lives for the
// chat's item life time of real time from its arrival. The sender's and victim's names are looked
// up once in the battle's vehicles and kept, so they outlive a player who left. The vehicle markers,
// the radar and the minimap show commands with it too. A plain value; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/battle_state/shell_type.h"
#include "src/hud/table/battle_chat_commands.h"

class BattleChatPanelItemData {
public:
    BattleChatPanelItemData(std::int32_t netPlayerId, BattleChatCommands::Id messageId, float showingTime)
        : netPlayerId(netPlayerId), messageId(messageId), showingTime(showingTime) {}
    virtual ~BattleChatPanelItemData() = default;

    bool IsLive() const;
    const std::string& PlayerNickname();
    // The lower-case country of the player's vehicle, "xx" when it hides its flag or is gone.
    std::string Country() const;
    // The localized text of the command.
    std::string ChatMessage() const;
    bool IsKill() const { return messageId == BattleChatCommands::Id::Killing; }

    std::int32_t netPlayerId = 0;
    BattleChatCommands::Id messageId = BattleChatCommands::Id::Attack;
    float showingTime = 0.0f;

protected:
    // The name of the vehicle registered under `playerId`, the empty text once none is.
    static const std::string& CachedName(std::int32_t playerId, std::optional<std::string>& cache);

    std::optional<std::string> cachedPlayerNickname;
};

class BattleInfoPanelKillingItemData : public BattleChatPanelItemData {
public:
    BattleInfoPanelKillingItemData(std::int32_t killerId, std::string killerName, BattleChatCommands::Id messageId,
                                   float showingTime, std::int32_t victimId, std::string victimName, ShellType shellType)
        : BattleChatPanelItemData(killerId, messageId, showingTime),
          victimId(victimId),
          shellType(shellType),
          cachedName(std::move(victimName)) {
        cachedPlayerNickname = std::move(killerName);
    }

    const std::string& VictimName() { return CachedName(victimId, cachedName); }

    std::int32_t victimId = 0;
    ShellType shellType = ShellType::Usual;

private:
    std::optional<std::string> cachedName;
};
