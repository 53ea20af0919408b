// A stat table in a battle of the test room: the table with its row templates, columns, footers,
// counters and purchase buttons, and score rows for the room's participants. One per test, on the
// test's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/player_stat.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/counter.h"
#include "src/hud/table/stat_table.h"
#include "src/hud/table/stat_table_row.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {

class StatTableTest : public VehicleTest {
protected:
    static std::shared_ptr<engine::ObjectTemplate> RowTemplate();

    // A battle of `mode` joined in the room with the own vehicle of `teamId` and the table: the
    // controller takes its mode when it wakes, so the fixture's first one makes way.
    void StartBattle(GameData::GameMode mode, std::int32_t teamId = 0);
    // A finger's click: nothing while the item is off.
    static void Click(ui::UIItem* item) {
        if (!item->enabled() || !item->gameObject()->activeInHierarchy()) return;
        item->OnClick.Invoke();
        item->OnClickUIItem.Invoke(item);
    }

    // The table, woken once its settings are in (it then hides itself).
    StatTable* MakeTable();
    // A score row of `playerId` in `BattleState::GameStat`.
    std::shared_ptr<PlayerStat> Stat(std::int32_t playerId, std::int32_t teamId, std::int32_t score,
                                     std::int32_t kills = 0, std::int32_t deaths = 0);
    // This client's own registered vehicle, spawned and its own.
    void MakeOwnVehicle(std::int32_t teamId);
    static std::string Text(StatTableRow* row, engine::Ref<ui::TextMesh> StatTableRow::*label) {
        return row != nullptr && (row->*label) ? (row->*label)->text() : std::string("?");
    }
    // The active rows under `body`, top to bottom, as "rank name".
    static std::string Column(engine::Transform* body);

    engine::GameObject* root = nullptr;
    StatTable* table = nullptr;
    ui::UIItem* attackItem = nullptr;
    ui::UIItem* reloadItem = nullptr;
    ui::UIItem* hastenItem = nullptr;
};

}  // namespace kr_test
