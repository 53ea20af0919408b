/*
 * Checks how an Avatar turns a player into state flags for its frame, and how visualizers show or
 * hide objects by those flags. The frame fixture sets a static clock and own profile id, then ties
 * one Avatar to one PlayerStateVisualizer. Its tests pass players through Init and read back the
 * frame's state and the listed objects. The clan test skips the widget and sets the state on a
 * ClanStateVisualizer directly.
 */
#include "src/social/avatar.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/social/clan_state_visualizer.h"
#include "src/social/player_state_visualizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

constexpr double kNow = 1'800'000'000.0;

// A widget framed by a visualizer whose first record lists Online and Vip and whose second lists nothing.
class AvatarFrameTest : public kr_test::EngineTest {
protected:
    AvatarFrameTest() {
        GameData::SetCurrentTimeStamp(kNow);
        ProfileInfo::profileId = 7;
        frame = engine::GameObject::Create("Frame")->AddComponent<PlayerStateVisualizer>();
        frame->States[0] = {{PlayerVisualState::Online, PlayerVisualState::Vip}, {onlineVip}};
        frame->States[1] = {{}, {always}};
        avatar = engine::GameObject::Create("Avatar")->AddComponent<Avatar>();
        avatar->playerStateVisualizer = frame;
    }
    // The VIP flag is static and outlives the fixture, so it is cleared here for the next test.
    ~AvatarFrameTest() override { ProfileInfo::SetIsPlayerVIP(false); }

    static KR::Models::Player Other(bool vip, std::int64_t lastActive) {
        // Id 8 differs from the profile id 7 set above, which makes this somebody else's player.
        return KR::Models::Player(8, "other", 0, SocialPlatform::Undefined, "", lastActive, vip, nullptr);
    }

    engine::GameObject* onlineVip = engine::GameObject::Create("OnlineVip");
    engine::GameObject* always = engine::GameObject::Create("Always");
    PlayerStateVisualizer* frame = nullptr;
    Avatar* avatar = nullptr;
};

TEST_F(AvatarFrameTest, AnotherPlayersStateComesFromHisVipFlagAndKnownActivity) {
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    const auto recent = now - 10;
    const auto old = now - 3600;
    const struct {
        bool vip;
        std::int64_t lastActive;
        std::int32_t state;
    } cases[] = {{false, 0, 1}, {true, 0, 17}, {false, recent, 5}, {false, old, 9}, {true, recent, 21}, {true, old, 25}};
    for (const auto& c : cases) {
        avatar->Init(Other(c.vip, c.lastActive));
        EXPECT_EQ(static_cast<std::int32_t>(frame->State()), c.state) << c.vip << " " << c.lastActive;
        // A record needs its whole list: 17 has VIP without Online and 5 has Online without VIP,
        // so neither shows the object.
        EXPECT_EQ(onlineVip->activeSelf(), c.state == 21) << c.state;
        EXPECT_TRUE(always->activeSelf()) << c.state;
    }
}

TEST_F(AvatarFrameTest, TheOwnFrameIsOnlineAndFollowsTheVipStatus) {
    // Activity 0 gave another player no online flag, but id 7 is the own profile and counts as
    // online regardless.
    avatar->Init(KR::Models::Player(7, "me", 0, SocialPlatform::Undefined, "", 0, false, nullptr));
    EXPECT_EQ(frame->State(), PlayerVisualState::None | PlayerVisualState::Online);
    ProfileInfo::SetIsPlayerVIP(true);
    EXPECT_EQ(static_cast<std::int32_t>(frame->State()), 21);
    EXPECT_TRUE(onlineVip->activeSelf());
    // The frame sits on its own object, so it outlives the widget and can still be read below.
    engine::GameObject::DestroyImmediate(avatar->gameObject());
    ProfileInfo::SetIsPlayerVIP(false);  // no handler of the destroyed widget runs
    EXPECT_EQ(static_cast<std::int32_t>(frame->State()), 21);
}

using ClanMarkTest = kr_test::EngineTest;

TEST_F(ClanMarkTest, TheSelfRecordShowsOnlyForTheOwnClan) {
    auto* mark = engine::GameObject::Create("Mark")->AddComponent<ClanStateVisualizer>();
    engine::GameObject* own = engine::GameObject::Create("Own");
    mark->States[0] = {{ClanVisualState::Self}, {own}};
    mark->SetState(ClanVisualState::Self);
    EXPECT_TRUE(own->activeSelf());
    // The same record must also hide its object again once the state stops matching.
    mark->SetState(ClanVisualState::None);
    EXPECT_FALSE(own->activeSelf());
}

}  // namespace
