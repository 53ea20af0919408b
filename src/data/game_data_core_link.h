// `GameDataCoreLink`: the game data's side of core's `GameDataLink` (`GameData.Init` and the
// server's Unix time) and `TitleLookup` (the configured title). Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/core/game_data_link.h"
#include "src/core/title_lookup.h"

class GameDataCoreLink : public GameDataLink, public TitleLookup {
public:
    void InitGameData() override;
    double ServerUnixTime() const override;
    std::int32_t Interface() const override;
};
