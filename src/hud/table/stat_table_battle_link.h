// `StatTableBattleLink`: the stat table's side of `StatTableLink`, installed by `LinksInstaller`.
// Stateless; main thread.
#pragma once

#include "src/battle/stat_table_link.h"

class StatTableBattleLink : public StatTableLink {
public:
    void Show(const Rows& rows, std::int32_t ownId, StatTableState state) override;
    void Hide() override;
    void Refresh(const Rows& rows) override;
    bool OnScreen() const override;
    StatTableState State() const override;
    void AddRespawnCounterHandler(engine::Delegate<void()> handler) override;
    void RemoveRespawnCounterHandler(const engine::Delegate<void()>& handler) override;
};
