// The hook through which core code asks which title this build is (the `Interface` value of
// `GameData.CurInterface`) without depending on the game data above it: the game data installs
// its lookup, tests install their own. Without one it reads this build's title, Ugrastan (8).
// Main thread only.
#pragma once

#include <cstdint>

struct TitleLookup {
    using Function = std::int32_t (*)();

    static constexpr std::int32_t kBuildInterface = 8;

    // Null removes the lookup.
    static void Install(Function lookup);
    static std::int32_t CurInterface();
};
