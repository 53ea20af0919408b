/*
 * Follows `MaterialPool` as it replaces the materials of battle vehicles with shared ones, so that
 * vehicles of one model can use the same objects. `BattleCamouflageDrawn` starts the work for a
 * painted vehicle, which is spread over frames, while `BattleVehicleMaterialsChanged` settles an
 * unpainted one at once. Both end in `BattleVehicleMaterialsPooled`, which `PooledLog` records.
 * The last test calls the static lookup directly.
 */
#include "src/fx/effects/material_pool.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

using kr_test::FakeVehicle;

// Every `BattleVehicleMaterialsPooled`'s player id, with the frame it came in.
struct PooledLog {
    PooledLog() { Dispatcher::Subscribe(EventId::BattleVehicleMaterialsPooled, {this, &PooledLog::On}, 3); }
    // Unsubscribes with the same object and method pair; otherwise the dispatcher would keep a
    // pointer to a log that no longer exists.
    ~PooledLog() { Dispatcher::Unsubscribe(EventId::BattleVehicleMaterialsPooled, {this, &PooledLog::On}); }
    void On(EventId, EventInfo* info) {
        // The cast is unchecked and relies on this event carrying an `EventInfo_I`.
        players.push_back(static_cast<EventInfo_I*>(info)->int1);
        frames.push_back(engine::Time::frameCount());
    }
    std::vector<std::int32_t> players;
    std::vector<int> frames;
};

class MaterialPoolTest : public kr_test::CameraTest {
protected:
    MaterialPoolTest() { pool = engine::GameObject::Create("Pool")->AddComponent<MaterialPool>(); }

    // A vehicle of model 12 with pattern `camo` whose first renderer holds an empty slot, a
    // camouflage body and plain tracks, with `count` renderers of one material each besides.
    FakeVehicle* Painted(std::int32_t playerId, std::int32_t camo, int count = 0) {
        FakeVehicle* vehicle = Vehicle(playerId);
        vehicle->vehicleId = 12;
        vehicle->camouflageId = camo;
        auto body = std::make_shared<render::Material>("Body", "Camo");
        // Only the body carries a mask texture, and only its pooled name includes the pattern; the
        // tracks are pooled by model.
        body->SetTexture("_MaskTex", "mask");
        Renderer(vehicle, {nullptr, body, std::make_shared<render::Material>("Tracks", "Plain")});
        for (int i = 0; i < count; ++i) Renderer(vehicle, {std::make_shared<render::Material>("Part" + std::to_string(i), "Plain")});
        return vehicle;
    }
    static render::MeshRenderer* Renderer(FakeVehicle* vehicle, std::vector<render::MaterialPtr> materials) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(vehicle->transform(), false);
        auto* renderer = part->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    static std::vector<render::MeshRenderer*> RenderersOf(FakeVehicle* vehicle) {
        // Passing true includes renderers on inactive objects. The renderer made first in
        // `Painted` comes first, which the tests rely on when they take index 0.
        return vehicle->gameObject()->GetComponentsInChildren<render::MeshRenderer>(true);
    }
    void Drawn(std::int32_t playerId) {
        EventInfo_II drawn(playerId, 3);
        Dispatcher::SendLocalEvent(EventId::BattleCamouflageDrawn, &drawn);
    }

    MaterialPool* pool = nullptr;
    // Members are built before the constructor's body runs, so the log is already subscribed when
    // the pool is created.
    PooledLog pooled;
};

TEST_F(MaterialPoolTest, AVehicleWithoutCamouflageIsAnnouncedAtOnceAndKeepsItsMaterials) {
    FakeVehicle* plain = Painted(5, 0);
    const render::MaterialPtr body = RenderersOf(plain)[0]->sharedMaterials()[1];
    EventInfo_I changed(5);
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsChanged, &changed);
    // No frame has run since the event, so the announcement came from within the send itself.
    EXPECT_EQ(pooled.players, std::vector<std::int32_t>{5});
    EXPECT_EQ(RenderersOf(plain)[0]->sharedMaterials()[1], body);
    EXPECT_EQ(body->name(), "Body");

    EventInfo_I unknown(77);
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsChanged, &unknown);
    // Vehicle 6 has pattern 3, so a change of its materials is not enough: its camouflage must be
    // drawn first. Player 77 matches no vehicle and is passed over.
    Painted(6, 3);
    EventInfo_I painted(6);
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsChanged, &painted);
    EXPECT_EQ(pooled.players, std::vector<std::int32_t>{5}) << "unknown and painted vehicles wait";
}

TEST_F(MaterialPoolTest, TwoVehiclesOfOneModelAndPatternShareEveryMaterialObject) {
    FakeVehicle* first = Painted(5, 3);
    FakeVehicle* second = Painted(6, 3);
    FakeVehicle* otherPattern = Painted(7, 4);
    Drawn(5);
    Drawn(6);
    Drawn(7);
    Frames(3);
    EXPECT_EQ(pooled.players, (std::vector<std::int32_t>{5, 6, 7}));

    const std::vector<render::MaterialPtr> a = RenderersOf(first)[0]->sharedMaterials();
    const std::vector<render::MaterialPtr> b = RenderersOf(second)[0]->sharedMaterials();
    const std::vector<render::MaterialPtr> c = RenderersOf(otherPattern)[0]->sharedMaterials();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], nullptr) << "an empty slot stays empty";
    EXPECT_EQ(b[1], a[1]);
    EXPECT_EQ(b[2], a[2]);
    // The suffix in the name holds the sharing key, model and pattern for camouflage but the model
    // alone for the tracks, so vehicles 5 and 7 share tracks but not bodies.
    EXPECT_EQ(a[1]->name(), "Body (Instance) (shared) (vehicleId: 12, camoId: 3)");
    EXPECT_EQ(a[2]->name(), "Tracks (Instance) (shared) (vehicleId: 12)");
    EXPECT_TRUE(a[1]->enableInstancing());
    EXPECT_NE(c[1], a[1]) << "camouflage keys by pattern";
    EXPECT_EQ(c[2], a[2]) << "the rest by model alone";
}

TEST_F(MaterialPoolTest, FortyFiveMaterialsWaitAfterTheTwentiethAndTheFortieth) {
    // 2 + 43 materials: the collection waits twice, the replacement on the same counts and once
    // more for the empty slot met at a count of 0.
    Painted(5, 3, 43);
    // Taken before the event, so the difference counts the frames that the pooling itself needed.
    const int start = engine::Time::frameCount();
    Drawn(5);
    Frames(10);
    ASSERT_EQ(pooled.frames.size(), 1u);
    // Two waits while collecting and three while replacing make 5. Ten frames are run so that a
    // longer wait would show up as a larger number.
    EXPECT_EQ(pooled.frames[0] - start, 5);
}

TEST_F(MaterialPoolTest, GetUniqueOfAnUnknownNameIsTheMaterialItself) {
    auto loose = std::make_shared<render::Material>("Loose", "Plain");
    // Nothing is registered yet, so the lookup falls back to its argument instead of returning
    // null.
    EXPECT_EQ(MaterialPool::GetUnique(loose, "vehicleId: 1"), loose);
    MaterialPool::AddUnique(loose, "vehicleId: 1");
    auto twin = std::make_shared<render::Material>("Loose", "Plain");
    // The twin has the same name and key, so the entry must not be replaced: holders of `loose`
    // would otherwise stop sharing with whoever asks next.
    MaterialPool::AddUnique(twin, "vehicleId: 1");
    EXPECT_EQ(MaterialPool::GetUnique(twin, {}), loose) << "the first registered stays";
}

}  // namespace
