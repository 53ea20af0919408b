// The stat table's rows: made once from the row templates, filled in rank order at every show and
// refresh.
#include <algorithm>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle_state/gold_rush_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/objects_activity.h"
#include "src/hud/table/stat_table.h"
#include "src/hud/table/stat_table_row.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// A player removed for inactivity keeps that place whatever the end table's ranks.
void SetOwnPlace(std::int32_t place) {
    if (StatTablePlace::MyVehicleRank != StatTablePlace::kRemovedForInactivity) StatTablePlace::MyVehicleRank = place;
}

// Drops the empty references, so the helpers that take raw pointers get no null among them.
std::vector<engine::GameObject*> Live(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::GameObject*> live;
    for (const auto& object : objects) {
        if (object) live.push_back(object.Get());
    }
    return live;
}

// Places count from 0 at the top and rows grow downwards: with a row height of 22, place 3 lies at
// y = -66.
engine::Vector3 RowPosition(std::int32_t place, float rowHeight) {
    return engine::Vector3(0.0f, -static_cast<float>(place) * rowHeight, 0.0f);
}

// Without a battle the answer is false, so the table is then built as a deathmatch one.
bool IsTeamMode() {
    const BattleController* battle = BattleController::Instance();
    return battle != nullptr && battle->IsTeamMode();
}

}  // namespace

// Creates one hidden row under the given column; a fill shows it later. Enemy is also the type of
// all the other players' rows in deathmatch, so they share otherRowTemplate. Returns null when the
// template is unset or carries no StatTableRow, and callers have to cope with that.
StatTableRow* StatTable::MakeRow(RowType type, engine::Transform* parent) {
    const engine::ObjectTemplate* source = type == RowType::Own      ? ownRowTemplate.get()
                                           : type == RowType::Friend ? friendRowTemplate.get()
                                                                     : otherRowTemplate.get();
    if (source == nullptr) {
        engine::Debug::LogError(fmt::format("StatTable: no template for a row of type {0}", static_cast<int>(type)));
        return nullptr;
    }
    // Made outside the table, which may be hidden now, so the row wakes as it is created; a row
    // that never woke would never be filled.
    engine::GameObject* made = engine::Instantiate(*source);
    made->transform()->SetParent(parent, false);
    made->SetActive(false);
    auto* row = made->GetComponent<StatTableRow>();
    if (row == nullptr) engine::Debug::LogError("StatTable: the row template has no StatTableRow");
    return row;
}

// Builds everything that stays the same for the table's lifetime; the initiated flag turns
// repeated calls into no-ops, so rows are not made twice. The own row comes first because its size
// gives rowHeight, which the empty-row fillers need for their positions.
void StatTable::BuildRows() {
    if (initiated) return;
    // A starting value only: FillRowsSpecial stores the real rank once it fills in the BattleEnd
    // state.
    SetOwnPlace(99);
    mainRow = MakeRow(RowType::Own, tableBody.Get());
    buyAttack = BonusBuyingInfo(lblAttackBonusPrice, btnBuyBonusAttack, GameManager::BONUS_START_PRICE);
    buyReload = BonusBuyingInfo(lblReloadBonusPrice, btnBuyBonusReload, GameManager::BONUS_START_PRICE);
    const bool team = IsTeamMode();
    ObjectsActivity modes;
    modes.Set(objectsActivatedIfTeamMode, team);
    modes.Set(objectsActivatedIfDeathmatch, !team);
    if (lblHeader) lblHeader->SetText(Localizer::GetText(GameData::GameModeLocalizationKey()));
    const std::vector<engine::GameObject*> vip = Live(objectsActivatedIfVip);
    const std::vector<engine::GameObject*> notVip = Live(objectsDisactivatedIfVip);
    MiscTools::CheckBtnVipState(vip, notVip);
    if (!ProfileInfo::IsPlayerVIP()) MiscTools::CheckNewbieSandBoxState(Live(objectsActivatedIfNewbieSandBox), notVip);
    if (mainRow) {
        const ui::SlicedSprite* background = mainRow->gameObject()->GetComponent<ui::SlicedSprite>();
        const float height = background != nullptr ? background->dimensions.y : 0.0f;
        // The scaled background plus the gap makes one step between rows: a background 40 high at
        // scale 0.5 with a spacing of 2 gives 22. Without a background only the spacing is left.
        rowHeight = height * mainRow->transform()->localScale().y + rowSpacing;
    }
    // Each team gets half of the places: 10 players give columns of 5.
    const std::int32_t column = GameData::maxPlayers / 2;
    const auto fill = [this](std::vector<engine::Ref<StatTableRow>>& pool, std::int32_t size, RowType type,
                             engine::Transform* parent) {
        pool.clear();
        for (std::int32_t i = 0; i < size; ++i) {
            // A row that could not be made is left out, so the pool may be shorter than asked;
            // FillRowsSpecial therefore checks the pool's size as well as the number of places.
            if (StatTableRow* row = MakeRow(type, parent)) pool.emplace_back(row);
        }
    };
    if (team) {
        fill(friendRows, column + 1, RowType::Friend, tableBody.Get());
        fill(enemyRows, column + 1, RowType::Enemy, tableBody2.Get());
        const auto fillers = [this, column](std::vector<engine::Ref<engine::GameObject>>& made,
                                            const engine::ObjectTemplate* source, engine::Transform* parent) {
            if (source == nullptr) return;
            for (std::int32_t j = 0; j < column; ++j) {
                engine::GameObject* filler = engine::Instantiate(*source, parent);
                // Fillers are positioned once, one for each place of the column, and later only
                // switched on and off.
                filler->transform()->SetLocalPosition(RowPosition(j, rowHeight));
                made.emplace_back(filler);
            }
        };
        fillers(friendEmptyRows, friendEmptyRow.get(), tableBody.Get());
        fillers(enemyEmptyRows, enemyEmptyRow.get(), tableBody2.Get());
    } else {
        fill(enemyRows, GameData::maxPlayers, RowType::Enemy, tableBody.Get());
    }
    initiated = true;
}

// Hides the pooled rows before a refill, so those no longer needed do not keep showing old
// participants. Switching a row off and on again also makes its OnEnable decide anew about the
// add-to-friends button for its new participant. The own row belongs to no pool and is left alone.
void StatTable::ClearPool(std::vector<engine::Ref<StatTableRow>>& pool) {
    for (const auto& row : pool) {
        if (!row) continue;
        row->SetIsOffender(false);
        row->gameObject()->SetActive(false);
    }
}

void StatTable::FillRowsTeam() {
    ClearPool(friendRows);
    ClearPool(enemyRows);
    std::vector<PlayerStat*> ordered;
    for (const auto& [id, stat] : rows) {
        if (stat) ordered.push_back(stat.get());
    }
    // Ranks by higher score, then more kills, then fewer deaths: at 300 points each, 5 kills beat
    // 4, and at 5 kills each, 2 deaths beat 3. The stable sort leaves full ties in the order of
    // rows, so tied players do not swap places between refreshes of the same data. Grouping by
    // team does not affect ranks, since FillRowsSpecial counts one team at a time.
    std::stable_sort(ordered.begin(), ordered.end(), [](const PlayerStat* a, const PlayerStat* b) {
        if (a->teamId != b->teamId) return a->teamId < b->teamId;
        if (a->score != b->score) return a->score > b->score;
        if (a->kills != b->kills) return a->kills > b->kills;
        return a->deaths < b->deaths;
    });
    const std::int32_t column = GameData::maxPlayers / 2;
    const std::int32_t usedFriends = FillRowsSpecial(ordered, friendRows, column, true);
    const std::int32_t usedEnemies = FillRowsSpecial(ordered, enemyRows, column, false);
    const auto fillers = [](std::vector<engine::Ref<engine::GameObject>>& made, std::int32_t used) {
        for (std::size_t j = 0; j < made.size(); ++j) {
            if (made[j]) made[j]->SetActive(static_cast<std::int32_t>(j) >= used);
        }
    };
    fillers(friendEmptyRows, usedFriends);
    fillers(enemyEmptyRows, usedEnemies);
}

// Everyone goes into a single column. FillRowsSpecial still filters by the own team's id, so the
// list holds those participants who share that id with the player.
void StatTable::FillRowsDM() {
    std::vector<PlayerStat*> ordered;
    for (const auto& [id, stat] : rows) {
        if (stat) ordered.push_back(stat.get());
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const PlayerStat* a, const PlayerStat* b) {
        if (a->score != b->score) return a->score > b->score;
        if (a->kills != b->kills) return a->kills > b->kills;
        return a->deaths < b->deaths;
    });
    ClearPool(enemyRows);
    FillRowsSpecial(ordered, enemyRows, GameData::maxPlayers, true);
}

// Fills one column from the already sorted list, taking the own team when hasOwnStat is set and
// the other team otherwise. The player goes into mainRow, everyone else into the next free row of
// the pool, which must have been cleared before. Returns how many pool rows were taken, not
// counting the own row.
std::int32_t StatTable::FillRowsSpecial(const std::vector<PlayerStat*>& ordered,
                                        std::vector<engine::Ref<StatTableRow>>& pool, std::int32_t count,
                                        bool hasOwnStat) {
    const VehicleController* mine = BattleState::MyVehicle();
    // The own team cannot be told without the vehicle and its data, so nothing is filled; the
    // returned 0 makes the team table show all its fillers.
    if (mine == nullptr || mine->data == nullptr) {
        engine::Debug::LogWarning(
            "FillRowsSpecial. Cant fill rows, because BattleController.MyVehicle or BattleController.MyVehicle.data may "
            "be null! Cant define team!");
        return 0;
    }
    try {
        const std::int32_t ownTeam = BattleState::MyPlayerTeamId();
        // Team ids are 0 and 1, so 1 - ownTeam is the opponent.
        const std::int32_t team = hasOwnStat ? ownTeam : 1 - ownTeam;
        const std::int32_t myId = BattleState::MyPlayerId();
        // One place is held back for the own row: a column of 5 takes at most 4 others from the
        // pool.
        const std::int32_t places = count - (hasOwnStat ? 1 : 0);
        std::int32_t rank = 0;
        std::int32_t used = 0;
        std::int32_t filled = 0;
        bool ownPlaced = false;
        for (PlayerStat* stat : ordered) {
            if (stat->teamId != team) continue;
            // Counted for each member of the team, including those who get no row, so the own row
            // further down still shows its true rank.
            ++rank;
            StatTableRow* row = nullptr;
            if (stat->playerId == myId) {
                row = mainRow.Get();
                ownPlaced = true;
                // Only the final standings count as the player's place; fills during the battle
                // leave it untouched.
                if (state == TableState::BattleEnd) SetOwnPlace(rank);
            } else if (used < places && used < static_cast<std::int32_t>(pool.size())) {
                row = pool[used].Get();
                ++used;
            } else if (ownPlaced || !hasOwnStat) {
                // The rows are used up and the own row is either done or not part of this column,
                // so the rest of the list cannot add anything.
                break;
            } else {
                // The own row is still to come: pass over this participant but keep counting ranks
                // until it is found.
                continue;
            }
            if (row == nullptr || !row->IsComplete()) continue;
            row->SetPremium(stat->vip);
            row->SetFlag(stat);
            row->SetPlayerName(stat->playerName);
            // Has to follow SetPlayerName, because a row without a clan label appends the clan to
            // the name already written.
            row->SetClanName(stat->clanName);
            row->SetRank(rank);
            row->SetScore(stat->score);
            row->SetKills(stat->kills);
            row->SetDeaths(stat->deaths);
            // An own rank beyond the column is drawn in the last place. With count 10 and own rank
            // 12, ranks 1 to 9 take pool rows, 10 and 11 are passed over, and the own row shows 12
            // at place min(12, 10) - 1 = 9.
            row->transform()->SetLocalPosition(RowPosition(std::min(rank, count) - 1, rowHeight));
            row->SetIsOffender(stat->playerId == BattleController::LastOffender());
            row->profileId = stat->profileId;
            row->isBot = stat->isBot;
            // Activation comes after profileId is set, because the row's OnEnable uses it to
            // decide about the add-to-friends button.
            row->gameObject()->SetActive(true);
            row->SetGoldRushLeader(GoldRushState::Leader() == stat->playerId);
            // The own row keeps its own background but still counts in filled, so the stripes
            // below it continue the alternation.
            if (stat->profileId != ProfileInfo::profileId) row->SetupInterlacedBackgrounds(filled);
            ++filled;
        }
        return used;
    } catch (const std::exception& failure) {
        engine::Debug::LogError(fmt::format("FillRowsSpecial error! Message: {0}\nstacktrace: {1}", failure.what(), ""));
        return 0;
    }
}
