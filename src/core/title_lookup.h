// `TitleLookup`: which title this build is (the `Interface` value of `GameData.CurInterface`), as
// core code asks it of the game data above it. Installed through `UpwardLink` by the game data;
// without it this build's title, Ugrastan (8). Main thread only.
#pragma once

#include <cstdint>

class TitleLookup {
public:
    static constexpr std::int32_t kBuildInterface = 8;

    virtual ~TitleLookup() = default;

    virtual std::int32_t Interface() const { return kBuildInterface; }

    // The installed lookup's title.
    static std::int32_t CurInterface();
};
