// `ProfileBalanceLog`: the play service's balance log, which the game manager feeds with the
// profile's money totals. It lives above the battle, so it is reached through `UpwardLink`,
// installed by `LinksInstaller`; the default logs nothing. Main thread only.
#pragma once

#include <cstdint>

class ProfileBalanceLog {
public:
    virtual ~ProfileBalanceLog() = default;
    virtual void LogBalanceChange(std::int32_t /*silverTotal*/, std::int32_t /*goldTotal*/) {}
};
