// `StatTableLink`: what the battle flow asks of the battle interface's stat table: show it in a
// state with a set of participants, hide or refresh it, whether and how it is shown, and the end of
// its respawn countdown. Installed through `UpwardLink` by the interface; without one nothing is
// shown and the table reads as hidden. `StatTablePlace` keeps the own place and whether the room had
// enough players, which the battle report reads after the battle scene. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/delegate.h"
#include "src/core/enum_names.h"

class PlayerStat;

// `StatTable.TableState`; `None` is never a shown table's state.
enum class StatTableState : std::int32_t { AfterDeath = 0, Quit = 1, BattleEnd = 2, ExitWaiting = 3, None = 4 };
KR_ENUM_NAMES(StatTableState, AfterDeath, Quit, BattleEnd, ExitWaiting, None)

class StatTableLink {
public:
    using Rows = std::map<std::int32_t, std::shared_ptr<PlayerStat>>;

    virtual ~StatTableLink() = default;
    virtual void Show(const Rows& /*rows*/, std::int32_t /*ownId*/, StatTableState /*state*/) {}
    virtual void Hide() {}
    // Refills the rows of a shown table.
    virtual void Refresh(const Rows& /*rows*/) {}
    virtual bool OnScreen() const { return false; }
    // `None` without a table.
    virtual StatTableState State() const { return StatTableState::None; }
    // The live table's `OnStopRespawnCounter`; nothing without a table.
    virtual void AddRespawnCounterHandler(engine::Delegate<void()> /*handler*/) {}
    virtual void RemoveRespawnCounterHandler(const engine::Delegate<void()>& /*handler*/) {}
};

class StatTablePlace {
public:
    // The place of a player the battle's end removed for inactivity.
    static constexpr std::int32_t kRemovedForInactivity = 101;

    // `StatTable.MyVehicleRank`: the own place for the results and the battle-end report.
    inline static std::int32_t MyVehicleRank = 0;
    inline static bool IsEnoughPlayers = false;
};
