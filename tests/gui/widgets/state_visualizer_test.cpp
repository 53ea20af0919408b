/*
 * Checks how a StateVisualizer shows and hides objects according to a flag state, and how its bit
 * operations handle enums of different widths. Record adds an entry that pairs required flags with
 * one new object, and Apply passes the entries to SetState. The expected visibility is then read
 * from activeSelf.
 */
#include "src/gui/widgets/state_visualizer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/game_object.h"
#include "src/core/enum_names.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Each value is a single bit, so states combine by addition: Online and Vip make 4 + 16 = 20. The
// fixed underlying type keeps a cast of such an unnamed sum well defined.
enum class PlayerVisualState : std::int32_t { None = 1, Self = 2, Online = 4, Offline = 8, Vip = 16 };
KR_ENUM_FLAGS(PlayerVisualState, None, Self, Online, Offline, Vip)

enum class WideFlags : std::uint64_t { Low = 1, High = 0x8000000000000000ull };
// High is bit 63, which would be the sign bit if the value were widened to a signed type.
KR_ENUM_FLAGS(WideFlags, Low, High)

class ProbeVisualizer : public StateVisualizer {
public:
    std::vector<VisualState<PlayerVisualState>> States;
    void Apply(PlayerVisualState state) { SetState(state, States); }
};

class StateVisualizerTest : public kr_test::EngineTest {
protected:
    engine::GameObject* Record(std::vector<PlayerVisualState> flags) {
        engine::GameObject* shown = engine::GameObject::Create("shown");
        visualizer->States.push_back({std::move(flags), {shown}});
        return shown;
    }
    ProbeVisualizer* visualizer = engine::GameObject::Create("Frame")->AddComponent<ProbeVisualizer>();
};

TEST_F(StateVisualizerTest, RecordsShowOnlyWhenAllTheirFlagsArePresent) {
    engine::GameObject* online = Record({PlayerVisualState::Online});
    engine::GameObject* offline = Record({PlayerVisualState::Offline});
    engine::GameObject* onlineVip = Record({PlayerVisualState::Online, PlayerVisualState::Vip});
    engine::GameObject* any = Record({});
    // 20 & 8 is 0, which hides the Offline record, while 4 and 16 are both contained in 20.
    visualizer->Apply(static_cast<PlayerVisualState>(20));  // Online and Vip
    EXPECT_TRUE(online->activeSelf());
    EXPECT_FALSE(offline->activeSelf());
    EXPECT_TRUE(onlineVip->activeSelf());
    EXPECT_TRUE(any->activeSelf());
    visualizer->Apply(static_cast<PlayerVisualState>(0));
    EXPECT_FALSE(online->activeSelf());
    EXPECT_FALSE(onlineVip->activeSelf());
    EXPECT_TRUE(any->activeSelf());  // no flags: always shown
}

TEST_F(StateVisualizerTest, AnObjectInSeveralRecordsTakesTheLastVerdict) {
    engine::GameObject* shared = Record({PlayerVisualState::Self});
    visualizer->States.push_back({{PlayerVisualState::Vip}, {shared}});
    // The first record matches Self and shows the object, then the Vip record finds 2 & 16 = 0 and
    // hides it. Record order therefore decides the result.
    visualizer->Apply(PlayerVisualState::Self);
    EXPECT_FALSE(shared->activeSelf());
}

TEST(StateVisualizerOperations, WidenTo64BitsUnsignedOnlyForUnsigned64) {
    EXPECT_EQ(StateVisualizer::And(static_cast<PlayerVisualState>(20), PlayerVisualState::Vip), PlayerVisualState::Vip);
    EXPECT_TRUE(StateVisualizer::NotEqual(PlayerVisualState::Self, PlayerVisualState::Vip));
    const auto both = static_cast<WideFlags>(0x8000000000000001ull);
    EXPECT_EQ(StateVisualizer::And(both, WideFlags::High), WideFlags::High);
    EXPECT_FALSE(StateVisualizer::NotEqual(both, both));
}

}  // namespace
