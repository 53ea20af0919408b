/*
 * Builds the battle and the stat table that the table tests share. StartBattle replaces the
 * fixture's controller, joins the room, spawns the own vehicle and ends by making the table, so a
 * test calls it before it uses the table or the click items. Stat puts score rows into the global
 * BattleState::GameStat, which tests then pass to the table. Column turns the rows on screen back
 * into a string that can be compared in one line.
 */
#include "tests/hud/table/stat_table_fixture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/tank_data.h"

namespace kr_test {

std::shared_ptr<engine::ObjectTemplate> StatTableTest::RowTemplate() {
    // The numbered refs tie the row's label fields to the components with the same ids in its
    // children, so an id must be changed in both places. The height of 40 is also the row spacing
    // that the tests expect.
    constexpr const char* kRow = R"({"objects": [{"id": 1, "name": "Row", "components": [
        {"type": "SlicedSprite", "fields": {"dimensions": [400, 40]}},
        {"type": "StatTableRow", "fields": {"lblRank": {"ref": 11}, "lblPlayerName": {"ref": 12},
            "lblScore": {"ref": 13}, "lblKills": {"ref": 14}, "lblDeaths": {"ref": 15}, "sprKiller": {"ref": 16}}}],
        "children": [
            {"name": "Rank", "components": [{"id": 11, "type": "TextMesh"}]},
            {"name": "Name", "components": [{"id": 12, "type": "TextMesh", "fields": {"maxChars": 64}}]},
            {"name": "Score", "components": [{"id": 13, "type": "TextMesh"}]},
            {"name": "Kills", "components": [{"id": 14, "type": "TextMesh"}]},
            {"name": "Deaths", "components": [{"id": 15, "type": "TextMesh"}]},
            {"name": "Killer", "components": [{"id": 16, "type": "Sprite"}]}]}]})";
    // The cast gives null if the text does not load as an object template.
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(kRow, typeid(engine::ObjectTemplate), "row template"));
}

StatTable* StatTableTest::MakeTable() {
    root = engine::GameObject::Create("StatTable");
    // The table must not wake before its templates, parts, counters and buttons are assigned; it
    // is switched on at the end.
    root->SetActive(false);
    table = root->AddComponent<StatTable>();
    // One template serves all three kinds of row, so own, friend and other rows look alike here
    // and are told apart by their text.
    table->ownRowTemplate = table->otherRowTemplate = table->friendRowTemplate = RowTemplate();
    // No field is assigned for the two columns here, although the tests read them as tableBody and
    // tableBody2. Their names therefore matter.
    At(root, "Body");
    At(root, "Body2");
    table->afterDeathPart = At(root, "AfterDeath");
    table->quitPart = At(root, "Quit");
    table->waitingExitPart = At(root, "WaitingExit");
    table->battleEndPart = At(root, "BattleEnd");
    engine::GameObject* counter = At(root, "AfterDeath/Counter");
    counter->AddComponent<ui::TextMesh>();
    table->counter = counter->AddComponent<Counter>();
    engine::GameObject* exitCounter = At(root, "WaitingExit/Counter");
    exitCounter->AddComponent<ui::TextMesh>();
    table->exitCounter = exitCounter->AddComponent<Counter>();
    // Puts the clickable item and the button on one object. The item is written to the fixture's
    // pointer for Click, while the button is returned for the table, so tests click the one and
    // check the other.
    const auto button = [this](const char* path, ui::UIItem*& item) {
        engine::GameObject* object = At(root, path);
        item = object->AddComponent<ui::UIItem>();
        return object->AddComponent<ActivatedUpDownButton>();
    };
    table->btnHasten = button("AfterDeath/btnHasten", hastenItem);
    // The names of the bonus buttons are part of the behaviour: a purchase reads the bonus type
    // from what follows "btnBuyBonus", here Attack and, below, Reload.
    table->btnBuyBonusAttack = button("AfterDeath/btnBuyBonusAttack", attackItem);
    table->btnBuyBonusReload = button("AfterDeath/btnBuyBonusReload", reloadItem);
    table->lblAttackBonusPrice = At(root, "AfterDeath/AttackPrice")->AddComponent<ui::TextMesh>();
    table->lblReloadBonusPrice = At(root, "AfterDeath/ReloadPrice")->AddComponent<ui::TextMesh>();
    root->SetActive(true);
    return table;
}

std::shared_ptr<PlayerStat> StatTableTest::Stat(std::int32_t playerId, std::int32_t teamId, std::int32_t score,
                                                std::int32_t kills, std::int32_t deaths) {
    // The name is built from the id, so player 10 appears as "p10" in what Column returns.
    auto stat = std::make_shared<PlayerStat>(playerId, teamId, 1, "p" + std::to_string(playerId), "", false, playerId,
                                             "", false);
    stat->score = score;
    stat->kills = kills;
    stat->deaths = deaths;
    // A second call with the same id replaces the earlier row. The map and the caller share the
    // returned object.
    BattleState::GameStat[playerId] = stat;
    return stat;
}

void StatTableTest::StartBattle(GameData::GameMode mode, std::int32_t teamId) {
    // The mode has to be set before the new controller is created, since that one reads it on
    // waking.
    SetMode(static_cast<std::int32_t>(mode));
    engine::Object::DestroyImmediate(battle->gameObject());
    battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
    // As a battle scene carries one: the team totals start from zero.
    battle->gameObject()->AddComponent<ScoreCounter>();
    // Joining comes before the vehicle, which is spawned under battle->myPlayerId, and the table
    // comes last, when the battle is complete.
    Join(false);
    MakeOwnVehicle(teamId);
    battle->battleDuration = 300.0f;
    MakeTable();
}

void StatTableTest::MakeOwnVehicle(std::int32_t teamId) {
    BattleState::myPlayerTeamId = teamId;
    MakeMine(Spawn(battle->myPlayerId, teamId));
}

std::string StatTableTest::Column(engine::Transform* body) {
    std::vector<StatTableRow*> shown;
    for (int i = 0; i < body->childCount(); ++i) {
        auto* row = body->GetChild(i)->gameObject()->GetComponent<StatTableRow>();
        // Skips children without a row component, such as the fillers for empty places, and rows
        // that are switched off.
        if (row != nullptr && row->gameObject()->activeSelf()) shown.push_back(row);
    }
    // Places run downwards from 0 in steps of -40, so the highest y is the top row. Sorting makes
    // the result independent of the order in which the children were created.
    std::sort(shown.begin(), shown.end(), [](StatTableRow* a, StatTableRow* b) {
        return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    // Two rows come out as "1 p21, 2 p20", and a column without active rows as an empty string.
    std::string out;
    for (StatTableRow* row : shown) {
        if (!out.empty()) out += ", ";
        out += Text(row, &StatTableRow::lblRank) + " " + Text(row, &StatTableRow::lblPlayerName);
    }
    return out;
}

}  // namespace kr_test
