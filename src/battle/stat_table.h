// `StatTable`: the battle's score table: shown in a state (after the own death, on the player's
// request, at the battle's end, while waiting for the exit) with the rows of a set of participants,
// refreshed while shown, and raising `OnStopRespawnCounter` when its respawn countdown ends. It keeps
// the own place and whether the room had enough players for the battle report, which reads them after
// the scene too. One per battle scene; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "src/core/enum_names.h"

class PlayerStat;
namespace ui {
class UIItem;
}

class StatTable : public engine::Behaviour {
public:
    enum class TableState : std::int32_t { AfterDeath = 0, Quit = 1, BattleEnd = 2, ExitWaiting = 3, None = 4 };
    KR_ENUM_NAMES_IN_CLASS(TableState, AfterDeath, Quit, BattleEnd, ExitWaiting, None)
    using Rows = std::map<std::int32_t, std::shared_ptr<PlayerStat>>;

    // The live one, or null.
    static StatTable* Instance();

    // Nothing without a table.
    static void Show(const Rows& rows, std::int32_t ownId, TableState state);
    static void Hide();
    // Refills the rows of a shown table.
    static void Refresh(const Rows& rows);
    static void RefreshWhenShown();
    static bool OnScreen();
    // `None` when hidden or without a table.
    static TableState State();

    // The own place for the results and the battle-end report; a new table starts at 0.
    inline static std::int32_t MyVehicleRank = 0;
    inline static bool IsEnoughPlayers = false;

    // The respawn countdown ended.
    engine::Event<> OnStopRespawnCounter;
    // Ends the respawn countdown now.
    void StopRespawnCounter() { OnStopRespawnCounter.Invoke(); }
    // The end button of the battle's end: the table goes and the player leaves for the hangar.
    void OnEndClick();

    // The footer shown at the battle's end, and its end button.
    engine::Ref<engine::GameObject> battleEndPart;
    engine::Ref<ui::UIItem> btnEnd;

    const Rows& ShownRows() const { return rows; }
    std::int32_t OwnId() const { return ownId; }

    void Awake() override;
    void OnDestroy() override;

private:
    Rows rows;
    std::int32_t ownId = -1;
    bool shown = false;
    TableState state = TableState::None;
};
