// `BattleConnectionState`: what the battle controller asks of the battle's connection watcher:
// whether the connection state is `InBattle`, the only state in which the battle clocks run.
// Installed through `UpwardLink`; without a watcher the connection counts as in battle. Main thread.
#pragma once

class BattleConnectionState {
public:
    virtual ~BattleConnectionState() = default;
    virtual bool InBattle() const { return true; }
};
