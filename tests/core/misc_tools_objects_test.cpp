/*
 * Exercises the helpers that act on live objects: routines that change alpha or visibility over
 * time, switches for groups of objects, label colours, and transform names and bounds. The fixture
 * supplies a holder object and a behaviour to run routines on, and time advances by 0.1 s for each
 * frame. Answers about the game come from fakes installed in static links, which outlive a test.
 * The fixture takes back the title link, while the test that installs the player link clears it
 * itself.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/game_state_lookup.h"
#include "src/core/misc_tools.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Routines need a behaviour to run on; this one adds nothing.
struct Runner : engine::Behaviour {};

struct FakePrice {
    engine::Color MoneySpecificColor() const { return {1.0f, 0.0f, 0.0f, 0.5f}; }
};

struct Polvane : TitleLookup {
    std::int32_t Interface() const override { return 1; }
} g_polvane;

class MiscToolsObjectsTest : public kr_test::EngineTest {
protected:
    ~MiscToolsObjectsTest() override { UpwardLink<TitleLookup>::Install(nullptr); }
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    Runner* runner = holder->AddComponent<Runner>();
};

TEST_F(MiscToolsObjectsTest, FadingAlphaFrameByFrame) {
    auto* label = holder->AddComponent<ui::TextMesh>();
    label->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Frames(1);  // t0 = 0.1
    runner->StartRoutine(MiscTools::FadingRoutine(label, 1.0f, 0.2f));
    // No frame has passed since the routine started, so this is also the routine's start time.
    const float t0 = engine::Time::time();
    for (int frame = 0; frame < 12; ++frame) {
        const float t = engine::Time::time();
        // The alpha of the Part's formula, worked in doubles: 0.6 + 0.4 cos(2 (t - t0) + 1).
        const double expected = 0.6 + 0.4 * std::cos(2.0 * (t - t0) + 1.0);
        EXPECT_NEAR(label->color().a, expected, 1e-5) << "frame " << frame;
        // Only the alpha may move; the colour stays.
        EXPECT_FLOAT_EQ(label->color().r, 0.2f);
        EXPECT_GE(label->color().a, 0.2f - 1e-6f);
        EXPECT_LE(label->color().a, 1.0f + 1e-6f);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(MiscTools::GetFadingAlpha(1.0f, 1.0f, 0.0f), 1.0f);
}

TEST_F(MiscToolsObjectsTest, BlinkingAlphaAndObjectFrameByFrame) {
    auto* sprite = holder->AddComponent<ui::Sprite>();
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    engine::GameObject* light = engine::GameObject::Create("Light");
    runner->StartRoutine(MiscTools::BlinkingRoutine(sprite, 0.5f));
    runner->StartRoutine(MiscTools::BlinkingRoutine(light, 0.5f));
    std::string alphas;
    std::string actives;
    for (int frame = 0; frame < 12; ++frame) {
        // A question mark stands for any alpha between the two, so a leftover 0.6 would show in
        // the compared string.
        alphas += sprite->color().a == 0.0f ? '0' : (sprite->color().a == 1.0f ? '1' : '?');
        // Sampled before the frame advances: character 0 is the state right after the start,
        // character 5 the state at 0.5 s.
        actives += light->activeSelf() ? '1' : '0';
        Frames(1);
    }
    // Hidden at once, shown from 0.5 s (with alpha 1, not 0.6), hidden from 1 s.
    EXPECT_EQ(alphas, "000001111100");
    EXPECT_EQ(actives, "000001111100");
}

TEST_F(MiscToolsObjectsTest, GunSightCrossStaysOffInPolvaneOnly) {
    // The two objects differ only in name, so the name alone decides which one is treated
    // specially.
    engine::GameObject* cross = engine::GameObject::Create("GunSightCross");
    engine::GameObject* other = engine::GameObject::Create("Other");
    cross->SetActive(false);
    other->SetActive(false);
    // The null entry must be skipped.
    MiscTools::SetObjectsActivity(true, {cross, other, nullptr});
    EXPECT_TRUE(cross->activeSelf()) << "Ugrastan switches it like any object";

    UpwardLink<TitleLookup>::Install(&g_polvane);
    cross->SetActive(false);
    MiscTools::SetObjectsActivity(true, {cross, other});
    EXPECT_FALSE(cross->activeSelf());
    // Switched on by hand to show that only switching on is blocked; switching off still works.
    cross->SetActive(true);
    MiscTools::SetObjectsActivity(false, {cross});
    EXPECT_FALSE(cross->activeSelf());
}

TEST_F(MiscToolsObjectsTest, MoneyColourReplacesTheLeadingCode) {
    auto* label = holder->AddComponent<ui::TextMesh>();
    label->SetText("100");
    label->SetColor({0.5f, 0.5f, 0.5f, 0.7f});
    const FakePrice price;
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, &price, -1.0f);
    // The second call must replace the code from the first, not put another in front of it.
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, &price, -1.0f);
    // The code is ^C and eight hex digits, red, green, blue and alpha, followed by the old text.
    // Its alpha is FF, not the price's 0.5.
    EXPECT_EQ(label->text(), "^CFF0000FF100");
    EXPECT_FLOAT_EQ(label->color().r, 1.0f);
    // A last argument of -1 keeps the label's own alpha.
    EXPECT_FLOAT_EQ(label->color().a, 0.7f);

    // With inline styling off, a code would be shown as plain characters, so the text must stay as
    // it is.
    label->SetInlineStyling(false);
    label->SetText("5");
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, &price, 0.3f);
    EXPECT_EQ(label->text(), "5");
    // Checked before the null price, so the error that follows can come only from that call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    MiscTools::SetMoneySpecificColorForLabelIfCan(label, static_cast<const FakePrice*>(nullptr), -1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant SetMoneySpecificColor. lbl or price is NULL"));
}

TEST_F(MiscToolsObjectsTest, TransformNamesAndBounds) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(MiscTools::GetFullTransformName(a->transform()), "A");
    EXPECT_EQ(MiscTools::GetFullTransformName(b->transform()), "A/B");
    EXPECT_EQ(MiscTools::GetFullTransformName(nullptr), "(null)");
    // Unlike the full transform name, the object path begins with a slash.
    EXPECT_EQ(MiscTools::GetObjectPath(*b), "/A/B");
    EXPECT_EQ(MiscTools::GetTopParentTransform(b->transform()), a->transform());
    // Bounds are given as centre and size. In x they span -1 to 1 and 2 to 4, together -1 to 4; in
    // y the second reaches from -2 to 2 and contains the first.
    const engine::Bounds sum = MiscTools::SumBounds({{0, 0, 0}, {2, 2, 2}}, {{3, 0, 0}, {2, 4, 2}});
    EXPECT_FLOAT_EQ(sum.min().x, -1.0f);
    EXPECT_FLOAT_EQ(sum.max().x, 4.0f);
    EXPECT_FLOAT_EQ(sum.max().y, 2.0f);
}

// The game data's answers, set per case.
struct Player : GameStateLookup {
    // Static, so that a test can set the answers without access to the instance inside Install.
    static inline bool sandboxRespawn = false;
    static inline std::int32_t sandboxLevel = 0;
    static inline std::int32_t level = 0;
    static inline bool vip = false;
    static void Install() {
        // Static because the link still points to it after this function returns.
        static Player player;
        UpwardLink<GameStateLookup>::Install(&player);
    }

    bool FreeSandboxRespawn() const override { return sandboxRespawn; }
    std::int32_t SandboxLevel() const override { return sandboxLevel; }
    std::int32_t Level() const override { return level; }
    bool PlayerVIP() const override { return vip; }
};

TEST_F(MiscToolsObjectsTest, SandboxAndVipButtonsFollowThePlayer) {
    Player::Install();
    engine::GameObject* shown = engine::GameObject::Create("IfSandbox");
    engine::GameObject* hidden = engine::GameObject::Create("IfNotSandbox");
    std::vector<engine::GameObject*> first = {shown, nullptr};
    std::vector<engine::GameObject*> second = {hidden};
    // The sandbox counts only with free respawn and a level not above the sandbox level: 6 of 6
    // and 1 of 6 pass, 7 of 6 does not.
    struct Case {
        bool respawn;
        int sandboxLevel, level;
        bool sandbox;
    } cases[] = {{true, 6, 6, true}, {true, 6, 7, false}, {false, 6, 6, false}, {true, 6, 1, true}};
    for (const auto& c : cases) {
        Player::sandboxRespawn = c.respawn;
        Player::sandboxLevel = c.sandboxLevel;
        Player::level = c.level;
        MiscTools::CheckNewbieSandBoxState(first, second);
        EXPECT_EQ(shown->activeSelf(), c.sandbox) << c.level;
        // The second group is the opposite of the first, so one of the two is shown in each case.
        EXPECT_EQ(hidden->activeSelf(), !c.sandbox) << c.level;
    }
    for (const bool vip : {true, false}) {
        Player::vip = vip;
        // The second group may be empty.
        MiscTools::CheckBtnVipState(first, {});
        EXPECT_EQ(shown->activeSelf(), vip);
    }
    UpwardLink<GameStateLookup>::Install(nullptr);
}

// The collection helper is a template that needs just this method, so a plain struct will do.
struct Switch {
    bool activated = false;
    void SetActivated(bool value) { activated = value; }
};

TEST_F(MiscToolsObjectsTest, ActivatedCollectionSkipsAbsentElements) {
    Switch a, b;
    std::vector<Switch*> all = {&a, nullptr, &b};
    MiscTools::SetActiveActivatedObjectsCollection<Switch>(all, true);
    EXPECT_TRUE(a.activated && b.activated);
    // An empty collection touches nothing, so the earlier activation remains.
    MiscTools::SetActiveActivatedObjectsCollection<Switch>({}, false);
    EXPECT_TRUE(a.activated);
}

}  // namespace
