// The engine's quality levels: their names, the level in use and what a level sets that this
// headless build can hold (the shadow distance). The project's levels are the five of the graphics
// settings, lowest first; tests may replace the table. Process-wide; main thread only.
#pragma once

#include <string>
#include <vector>

namespace render {

struct QualityLevel {
    std::string name;
    float shadowDistance = 0.0f;
};

class QualitySettings {
public:
    // The index of the level in use.
    static int GetQualityLevel();
    // A level outside the table is refused with a logged error. `applyExpensiveChanges` is taken
    // for the headless build, which has nothing expensive to apply.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();
    static float shadowDistance();
    static void SetShadowDistance(float distance);

    // Replaces the table and selects `current` (clamped into it).
    static void SetLevels(std::vector<QualityLevel> levels, int current);
    // The project's table at its default level, as a process starts.
    static void RestoreDefaults();
};

}  // namespace render
