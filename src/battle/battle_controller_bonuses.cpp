/*
 * Turns a bonus announcement from the room into a bonus in the scene. The message must come from
 * the master, parse into its fields, name a template of this title and find a live dispatcher; a
 * failed check leaves one logged reason and spawns nothing.
 */
#include "src/battle/battle_controller.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/battle/spawn_messages.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_info.h"

void BattleController::OnBonusSpawn(const net::Value& content, net::ActorNumber sender, bool fromMaster) {
    std::string error;
    BonusSpawnEvent bonus;
    bool fits = false;
    if (!fromMaster) error = "the sender is not the master";
    else fits = SpawnMessages::ReadBonusSpawn(content, bonus, error);
    if (fits && !BonusDispatcher::IsBonusTemplate(bonus.templateName)) {
        error = fmt::format("data element 0 (template) {0} is no bonus of this title", bonus.templateName);
        fits = false;
    }
    BonusDispatcher* dispatcher = BonusDispatcher::Instance();
    // Tested only for a message that passed so far, so an earlier reason is not overwritten.
    if (fits && dispatcher == nullptr) {
        error = "the battle has no bonus dispatcher";
        fits = false;
    }
    if (!fits) {
        engine::Debug::LogError(fmt::format("BonusSpawn from player {0} refused: {1}", sender, error));
        return;
    }
    dispatcher->BonusSpawn(bonus.templateName, bonus.position, bonus.bonusNetId, bonus.mapBonus, *bonus.record);
}
