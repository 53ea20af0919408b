// What core asks of the game data, which sits above it: `GameData.Init` when the event bus is
// created, and the server's Unix time for the game timer. The game data installs both when its
// library is part of the program; until then Init does nothing and the time is that of a clock
// that has not started (31,536,000). Main thread only.
#pragma once

struct GameDataLink {
    using InitFunction = void (*)();
    using TimeFunction = double (*)();

    // Null pointers restore the defaults.
    static void Install(InitFunction init, TimeFunction correctedCurrentTimeStamp);

    static void Init();
    static double CorrectedCurrentTimeStamp();
};
