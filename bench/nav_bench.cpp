// Navigation mesh costs on a 500 x 500 m map of rolling ground with 200 buildings and walls, for a
// vehicle-sized agent: the bake (target 2 s), loading the stored mesh in its place (50 ms), path
// queries of 100 to 300 m (50 us each, with the heap allocations per query counted: 0 expected)
// between points on the ground, or (argument 1) towards roofs no path reaches, and one fixed step of
// 10 moving carving obstacles (0.2 ms): carving only while stationary (the obstacle's default), or
// carving while moving with the move threshold of the second argument in centimetres (at 10 cm
// every vehicle carves again every step, at 100 cm every fifth), with the heap allocations per step
// counted (a warm carve reuses its buffers: about 0 expected).
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/tiled_nav_mesh.h"

namespace {

using engine::Vector3;

constexpr float kMapSize = 500.0f;
// Quads per side: each is 5 m wide, which makes 101 x 101 vertices and 20,000 triangles.
constexpr int kGroundQuads = 100;
constexpr int kBuildings = 200;

// In voxels of 0.5 m the agent is 3 in radius and 5 high, and climbs 1. Changing the voxel size
// changes how exactly these are met as well as the bake time.
nav::NavMeshBuildSettings VehicleSettings() {
    nav::NavMeshBuildSettings settings;
    settings.agentRadius = 1.5f;
    settings.agentHeight = 2.5f;
    settings.agentClimb = 0.5f;
    settings.agentSlope = 30.0f;
    settings.voxelSize = 0.5f;
    settings.tileSize = 64;
    return settings;
}

// Stays within 2 m of zero and rises at most about 0.05 m per metre, so the 30 degree slope limit
// never cuts the open ground. The map, the query points and the obstacles all take their heights
// from here and must agree.
float GroundHeight(float x, float z) { return 2.0f * std::sin(x * 0.02f) * std::cos(z * 0.015f); }

// Built on the first call and shared by all benchmarks. The random engine has a fixed seed, so the
// map does not change from run to run of one build.
const nav::NavMeshSource& Map() {
    static const nav::NavMeshSource source = [] {
        nav::NavMeshSource map;
        std::vector<Vector3> vertices;
        std::vector<int32_t> indices;
        const float step = kMapSize / kGroundQuads;
        for (int z = 0; z <= kGroundQuads; ++z) {
            for (int x = 0; x <= kGroundQuads; ++x) {
                vertices.push_back({x * step, GroundHeight(x * step, z * step), z * step});
            }
        }
        for (int z = 0; z < kGroundQuads; ++z) {
            for (int x = 0; x < kGroundQuads; ++x) {
                // Corners of a quad, with c and d one row further along z. For x = 2, z = 1 they
                // are 103, 104, 204 and 205. Both triangles are wound the same way, so their
                // normals point up.
                const int a = z * (kGroundQuads + 1) + x, b = a + 1, c = a + kGroundQuads + 1, d = c + 1;
                indices.insert(indices.end(), {a, c, d, a, d, b});
            }
        }
        map.AddTriangles(vertices, indices, nav::NavArea::kWalkable);
        std::mt19937 random(24);
        // The 20 m margin exceeds the half diagonal of the largest box, about 10.6 m, so no
        // building hangs over the edge of the map at any turn.
        std::uniform_real_distribution<float> where(20.0f, kMapSize - 20.0f), width(2.0f, 15.0f), tall(2.0f, 10.0f),
            turn(0.0f, 180.0f);
        for (int i = 0; i < kBuildings; ++i) {
            const float x = where(random), z = where(random), h = tall(random);
            // Sinks the box half a metre into the ground at its centre, so the roof stands h - 0.5
            // above it: 1.5 m for the lowest, 9.5 m for the highest. Roofs are walkable too, which
            // gives BM_PathQuery its unreachable targets.
            map.AddBox({x, GroundHeight(x, z) + h * 0.5f - 0.5f, z},
                       engine::Quaternion::Euler(0.0f, turn(random), 0.0f), {width(random), h, width(random)},
                       nav::NavArea::kWalkable);
        }
        return map;
    }();
    return source;
}

// Bakes once, on the first call, and keeps the result for the other benchmarks. Call it outside
// timed loops, or the first iteration pays for the bake.
const nav::NavMeshData& Baked() {
    static const nav::NavMeshData data = [] {
        std::string error;
        return *nav::BakeNavMesh(Map(), VehicleSettings(), error);
    }();
    return data;
}

void BM_Bake(benchmark::State& state) {
    // Fetched before the loop so that building the map is not timed.
    const nav::NavMeshSource& map = Map();
    std::string error;
    for (auto _ : state) {
        auto data = nav::BakeNavMesh(map, VehicleSettings(), error);
        if (!data) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(data);
    }
    state.counters["tiles"] = static_cast<double>(Baked().tiles.size());
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadStored(benchmark::State& state) {
    net::Writer file;
    nav::EncodeNavMeshData(Baked(), file);
    std::string error;
    for (auto _ : state) {
        // Every iteration decodes the same bytes and builds a new mesh. Both are freed at the end
        // of the pass, so the time includes freeing them.
        auto data = nav::DecodeNavMeshData(file.Bytes(), error);
        // A failed decode leaves the mesh null as well, so the one check below reports either
        // failure.
        auto mesh = data ? nav::TiledNavMesh::Create(*data, error) : nullptr;
        if (!mesh) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["MiB"] = static_cast<double>(file.Bytes().size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadStored)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(Baked(), error);
    // The active mesh is a plain pointer to this local one, so it is cleared at the end, before
    // the mesh is destroyed.
    nav::NavMesh::SetActive(mesh.get());
    const bool toRoofs = state.range(0) == 1;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> where(0.0f, kMapSize);
    struct Pair {
        Vector3 from, to;
    };
    std::vector<Pair> pairs;
    // Draws random pairs until 1000 pass every test, all before the timed loop. Roof targets are
    // sought 4 m above the ground within 1 m, so only roofs near that height are found.
    while (pairs.size() < 1000) {
        nav::NavMeshHit a, b;
        const float ax = where(random), az = where(random), bx = where(random), bz = where(random);
        if (!nav::NavMesh::SamplePosition({ax, GroundHeight(ax, az), az}, a, 1.0f, nav::NavArea::kAllAreas) ||
            !nav::NavMesh::SamplePosition({bx, GroundHeight(bx, bz) + (toRoofs ? 4.0f : 0.0f), bz}, b, 1.0f,
                                          nav::NavArea::kAllAreas)) {
            continue;
        }
        // A roof is well above the ground; a point on the ground is near it.
        if ((b.position.y - GroundHeight(bx, bz) > 1.5f) != toRoofs) continue;
        // The straight distance between the ends; the path itself may be longer.
        const float distance = Vector3::Distance(a.position, b.position);
        if (distance >= 100.0f && distance <= 300.0f) pairs.push_back({a.position, b.position});
    }
    // One path object serves every query, so storage it already holds can be used again.
    nav::NavMeshPath path;
    size_t next = 0;
    int complete = 0;
    const long allocationsBefore = kr_bench::Allocations();
    for (auto _ : state) {
        const Pair& pair = pairs[next];
        next = (next + 1) % pairs.size();
        nav::NavMesh::CalculatePath(pair.from, pair.to, nav::NavArea::kAllAreas, path);
        complete += path.status() == nav::NavMeshPathStatus::PathComplete;
    }
    state.counters["allocs/query"] =
        static_cast<double>(kr_bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
    // The share of queries that reached their target, from 0 to 1; it shows whether the timing is
    // of full paths or of searches that fell short.
    state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
    nav::NavMesh::SetActive(nullptr);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_MovingObstacles(benchmark::State& state) {
    engine::Runtime runtime;
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(Baked(), error);
    nav::NavMesh::SetActive(mesh.get());
    std::vector<nav::NavMeshObstacle*> vehicles;
    for (int i = 0; i < 10; ++i) {
        auto* obstacle = engine::GameObject::Create("Vehicle")->AddComponent<nav::NavMeshObstacle>();
        obstacle->size = {3.0f, 2.0f, 6.0f};
        obstacle->carving = true;
        obstacle->carveOnlyStationary = state.range(0) == 1;
        // The argument is in centimetres: 10 becomes 0.1 m and 100 becomes 1 m, against 0.2 m
        // driven per step.
        obstacle->carvingMoveThreshold = static_cast<float>(state.range(1)) / 100.0f;
        vehicles.push_back(obstacle);
    }
    // Each drives round its own circle at 10 m/s, so it moves past the threshold every step.
    constexpr float kStep = 0.02f;
    float time = 0.0f;
    auto drive = [&] {
        time += kStep;
        for (size_t i = 0; i < vehicles.size(); ++i) {
            // Speed over radius gives 0.5 radians a second, or 0.01 a step, which is 0.2 m on a
            // circle of 20 m. Adding i starts each vehicle at a different point of its circle.
            const float angle = time * 10.0f / 20.0f + static_cast<float>(i);
            const Vector3 centre{60.0f + 40.0f * static_cast<float>(i), 0.0f, 250.0f};
            const Vector3 at = centre + Vector3{std::cos(angle) * 20.0f, 0.0f, std::sin(angle) * 20.0f};
            // The obstacle is 2 m high, so raising its centre by 1 m rests it on the ground.
            vehicles[i]->transform()->SetPosition({at.x, GroundHeight(at.x, at.z) + 1.0f, at.z});
            // Turns the obstacle's long z axis along its direction of travel: at angle 0 it stands
            // on the +x side of its circle, heading along +z with no turn.
            vehicles[i]->transform()->SetRotation(engine::Quaternion::Euler(0.0f, -angle * 57.2958f, 0.0f));
        }
    };
    // One step before counting, so the obstacles' first placement on the mesh is not charged to
    // the measured steps.
    drive();
    nav::NavMesh::StepObstacles(kStep);
    int carving = 0;
    const long allocationsBefore = kr_bench::Allocations();
    for (auto _ : state) {
        drive();
        nav::NavMesh::StepObstacles(kStep);
        for (const nav::NavMeshObstacle* vehicle : vehicles) carving += vehicle->isCarving();
    }
    state.counters["allocs/step"] =
        static_cast<double>(kr_bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
    // The average number of obstacles carving after a step, from 0 to 10.
    state.counters["carving"] = static_cast<double>(carving) / static_cast<double>(state.iterations());
    // The mesh is destroyed before the runtime, which was declared first, so the pointer is
    // cleared while both still exist.
    nav::NavMesh::SetActive(nullptr);
}
// The first argument is 1 for carving only while stationary, the second the move threshold.
BENCHMARK(BM_MovingObstacles)->Unit(benchmark::kMicrosecond)->Args({1, 10})->Args({0, 100})->Args({0, 10});

}  // namespace

BENCHMARK_MAIN();
