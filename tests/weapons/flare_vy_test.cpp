// Flares and warm traps in driven time: how many traps a flare releases and when, its ride on its
// owner and its end, and a trap's drift that turns backward for a slow owner.
#include "src/weapons/flare_vy.h"

#include "platform/engine/object_template.h"
#include "platform/render/particle_system.h"
#include "src/weapons/warm_trap_unit.h"
#include "tests/weapons/item_fixture.h"

namespace {

class FlareTest : public kr_test::ItemTest {
protected:
    FlareTest() { GameData::SetCurrentGame(Game::Vyndral); }
    // Makes a flare from an item record, in which "flightDistance" serves as the trap count and
    // "flightSpeed" as the traps released per minute. The record must exist before SetUp(), which
    // finds it through the item id in the instantiation data.
    FlareVY* Flare(float traps, float perMinute, float duration) {
        Record(fmt::format(R"("flightDistance": {0}, "flightSpeed": {1}, "interceptionProbability": 0.4)", traps,
                           perMinute),
               "Flare", duration);
        auto* flare = Add<FlareVY>({3, 0, 0});
        // A template built in place of a bundled one, so that releasing a trap creates a real
        // object with a WarmTrap_Unit.
        flare->WarmTrap = std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "Trap"}, {"components", Json::array({{{"type", "WarmTrap_Unit"}}})}}, "test");
        EXPECT_TRUE(SetUp(*flare, InstantiationDataConsumable::Create(mine->data->playerId, kItemId)->GetObjectArray(), Me()));
        return flare;
    }
};

TEST_F(FlareTest, ItReleasesEveryWholeNumberBelowItsCountAtItsRateWhileItLasts) {
    struct Row {
        float traps, perMinute, duration;
        std::int32_t atOnce, atEnd;
    };
    // At 60 a minute a trap leaves each second from 0 s on, numbered from 0 while the number is
    // below the count. So 2.5 gives numbers 0, 1 and 2, three traps; a duration of 1.5 s allows
    // those at 0 s and 1 s; a rate of 0 releases just the first.
    const Row rows[] = {
        {0.0f, 60.0f, 10.0f, 0, 0}, {1.0f, 60.0f, 10.0f, 1, 1}, {3.0f, 60.0f, 10.0f, 1, 3},
        {2.5f, 60.0f, 10.0f, 1, 3}, {3.0f, 60.0f, 1.5f, 1, 2},  {3.0f, 0.0f, 10.0f, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        const engine::Ref<FlareVY> flare = Flare(row.traps, row.perMinute, row.duration);
        EXPECT_EQ(flare->ReleasedTraps(), row.atOnce);
        std::int32_t released = flare->ReleasedTraps();
        // 120 frames of 0.1 s make 12 s, longer than the longest duration of 10 s. The count is
        // read before each frame, because the flare may be gone after it.
        for (int frame = 0; frame < 120 && flare; ++frame) {
            released = flare->ReleasedTraps();
            Frames(1, 0.1f);
        }
        EXPECT_EQ(released, row.atEnd);
        EXPECT_FALSE(flare) << "gone after its duration";
    }
}

TEST_F(FlareTest, ItRidesOnItsOwnerAndCountsWithItsRecordsProbability) {
    FlareVY* flare = Flare(0.0f, 60.0f, 10.0f);
    EXPECT_EQ(flare->transform()->parent(), mine->transform());
    EXPECT_EQ(flare->transform()->position(), (engine::Vector3{3, 0, 0})) << "where it was made";
    EXPECT_EQ(flare->ownerVY(), mine);
    EXPECT_FLOAT_EQ(flare->InterceptionProbability(), 0.4f);
    EXPECT_FLOAT_EQ(Add<FlareVY>()->InterceptionProbability(), 1.0f) << "a flare without a record";
}

TEST_F(FlareTest, ASlowTrapDriftsBackwardWithinItsSecondThenRests) {
    auto* trap = Add<WarmTrap_Unit>();
    trap->speed = 10.0f;
    trap->timeToLife = trap->gameObject()->AddComponent<render::ParticleSystem>();
    trap->timeToLife->SetDuration(3.0f);
    Frames(20, 0.02f);
    // 0.02 x (10 + 9.5 + ... + 0.5), each step losing 0.5.
    EXPECT_NEAR(trap->transform()->position().z, 2.1f, 0.05f);
    // Together 51 steps, just past the trap's second. The speeds of the first 50 add up to -112.5,
    // and 0.02 x -112.5 = -2.25; the tolerance of 0.35 allows for one step more or less at about
    // 0.3 each.
    Frames(31, 0.02f);
    // 0.02 x (10 + 9.5 + ... - 14.5) over the 50 steps of its second: behind where it left.
    const float rested = trap->transform()->position().z;
    EXPECT_NEAR(rested, -2.25f, 0.35f);
    EXPECT_TRUE(trap->IsSkip());
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(trap->transform()->position().z, rested);
    const engine::Ref<WarmTrap_Unit> held = trap;
    // In all 171 steps, or 3.42 s, which is beyond the particle system's 3 s.
    Frames(100, 0.02f);
    EXPECT_FALSE(held) << "gone with its particle system's duration";
}

}  // namespace
