// `PlayServiceWrapper`: reports each change of the player's silver and gold totals to the
// play-games service as increments of its four balance events (silver and gold, gained and
// spent), whose ids are the `PlayService` entries of `ServiceSettings`. Store builds (Amazon,
// Xiaomi) report nothing. A signed-out user is first signed in through the achievements component.
// The first totals of a run are only remembered. Static; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/battle/profile_balance_log.h"

class PlayServiceWrapper {
public:
    // The new totals after a money change of the profile.
    static void LogBalanceChange(std::int32_t silverTotal, std::int32_t goldTotal);

    // The run's last totals: unknown until the first report; a known 0 is a balance like any other.
    inline static std::optional<std::int32_t> previousSilver;
    inline static std::optional<std::int32_t> previousGold;

private:
    static void Report(std::int32_t silverTotal, std::int32_t goldTotal);
};

// The balance log the game manager reaches through `UpwardLink`; installed by `LinksInstaller`.
class PlayServiceBalanceLog : public ProfileBalanceLog {
public:
    void LogBalanceChange(std::int32_t silverTotal, std::int32_t goldTotal) override {
        PlayServiceWrapper::LogBalanceChange(silverTotal, goldTotal);
    }
};
