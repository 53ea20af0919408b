/*
 * Holds one process-wide table of levels, the selected index and the shadow distance in force.
 * Selecting a level copies its distance, which SetShadowDistance may then override until the next
 * selection; the level keeps its own value. The name list is a copy, so replacing the levels must
 * rebuild it.
 */
#include "platform/render/quality_settings.h"

#include <algorithm>

#include <fmt/format.h>
#include "platform/engine/debug.h"

namespace render {

namespace {

struct Table {
    std::vector<QualityLevel> levels{{"Fastest", 0.0f}, {"Fast", 20.0f}, {"Simple", 40.0f}, {"Good", 70.0f},
                                     {"Fantastic", 150.0f}};
    std::vector<std::string> names;
    int current = 2;
    float shadowDistance = 40.0f;

    Table() { Rename(); }
    void Rename() {
        names.clear();
        for (const QualityLevel& level : levels) names.push_back(level.name);
    }
};

Table g_table;

Table& State() { return g_table; }

}  // namespace

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    Table& table = State();
    if (index < 0 || index >= static_cast<int>(table.levels.size())) {
        engine::Debug::LogError(fmt::format("Quality level {0} does not exist", index));
        return;
    }
    table.current = index;
    table.shadowDistance = table.levels[static_cast<size_t>(index)].shadowDistance;
}

const std::vector<std::string>& QualitySettings::names() { return State().names; }

float QualitySettings::shadowDistance() { return State().shadowDistance; }

// With 0 as the first argument, std::max turns NaN into 0 as well as negatives.
void QualitySettings::SetShadowDistance(float distance) { State().shadowDistance = std::max(0.0f, distance); }

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int current) {
    Table& table = State();
    table.levels = std::move(levels);
    table.Rename();
    // With three levels, 7 selects index 2 and -1 selects 0. An empty table is handled apart,
    // because std::clamp needs an upper bound no lower than the lower one.
    table.current = table.levels.empty() ? 0 : std::clamp(current, 0, static_cast<int>(table.levels.size()) - 1);
    table.shadowDistance = table.levels.empty() ? 0.0f : table.levels[static_cast<size_t>(table.current)].shadowDistance;
}

void QualitySettings::RestoreDefaults() { State() = Table{}; }

}  // namespace render
