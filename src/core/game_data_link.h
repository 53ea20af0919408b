// `GameDataLink`: what core asks of the game data, which sits above it: `GameData.Init` when the
// event bus is created, and the server's Unix time for the game timer. Installed through
// `UpwardLink` by the game data; without it Init does nothing and the time is that of a clock
// that has not started (31,536,000). Main thread only.
#pragma once

class GameDataLink {
public:
    virtual ~GameDataLink() = default;

    virtual void InitGameData() {}
    virtual double ServerUnixTime() const;

    // Through the installed link.
    static void Init();
    static double CorrectedCurrentTimeStamp();
};
