// Steps the headless-battle benches share: the frames of a benchmark's loop with their heap
// allocations counted, and the bots' brains let go of their controls for the brains-off measure.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/bots/bot_ai.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"

namespace kr_bench {

// The kills of the battle so far, all rows of the score table.
inline long Kills() {
    long kills = 0;
    for (const auto& [playerId, row] : BattleState::GameStat) {
        if (row != nullptr) kills += row->kills;
    }
    return kills;
}

// One frame a loop iteration; sets "allocs_per_frame", "allocating_frames" and "kills". Frames with
// events that make objects or messages allocate: a kill, the bonus it drops the next frame, a
// respawn's call, a pool grown to a new peak; a steady frame does not.
inline void CountedFrames(benchmark::State& state, kr_test::BattleScene& scene) {
    const long killsBefore = Kills();
    const long before = Allocations();
    long allocatingFrames = 0;
    {
        const AllocationTrace trace;
        for (auto _ : state) {
            const long frameBefore = Allocations();
            scene.Run(kr_test::BattleScene::kFrame);
            if (Allocations() != frameBefore) ++allocatingFrames;
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["kills"] = static_cast<double>(Kills() - killsBefore);
}

// Their routines stopped, their controls let go.
inline void StopBrains() {
    for (VehicleController* bot : kr_test::BattleScene::Bots()) {
        bot->StopAllRoutines();
        if (BotAI* brain = bot->GetBotAI()) {
            brain->SetSpeed(0.0f);
            brain->SetRotation(0.0f);
            brain->SetTurretAxisControl(0.0f);
            brain->OnStateChange();  // lets go of the fire button
        }
    }
}

}  // namespace kr_bench
