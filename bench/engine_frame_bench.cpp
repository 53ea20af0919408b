// Cost of a steady frame of the engine: behaviour updates from the flat hook lists and routine
// resumptions from the wait lists, and a count of heap allocations per frame (which must be 0),
// taken with a replaced global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : engine::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Idle : engine::Behaviour {};

engine::Routine Waiter(long* ticks) {
    for (;;) {
        ++*ticks;
        co_yield engine::NextFrame{};
    }
}

// 10 behaviours on each of behaviours/10 objects; one routine on each of the first `routines`.
void Populate(int behaviours, int routines, long* ticks) {
    const int objects = (behaviours > routines ? behaviours : routines * 10) / 10;
    int placed = 0;
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("bench");
        for (int k = 0; k < 10 && placed < behaviours; ++k, ++placed) {
            go->AddComponent<Spinner>();
        }
        if (i < routines) {
            go->AddComponent<Idle>()->StartRoutine(Waiter(ticks));
        }
    }
}

void RunSteady(benchmark::State& state, int behaviours, int routines) {
    engine::Runtime runtime;
    long ticks = 0;
    Populate(behaviours, routines, &ticks);
    runtime.RunFrames(3, kFrame);  // Start and the first compaction are behind us
    const long before = g_allocations.load();
    for (auto _ : state) {
        runtime.RunFrame(kFrame);
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    const double items = behaviours + routines;
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(ticks);
}

void BM_BehaviourUpdates(benchmark::State& state) { RunSteady(state, 10000, 0); }
void BM_RoutineResumptions(benchmark::State& state) { RunSteady(state, 0, 1000); }
void BM_SteadyFrame(benchmark::State& state) { RunSteady(state, 10000, 1000); }

}  // namespace

BENCHMARK(BM_BehaviourUpdates);
BENCHMARK(BM_RoutineResumptions);
BENCHMARK(BM_SteadyFrame);
BENCHMARK_MAIN();
