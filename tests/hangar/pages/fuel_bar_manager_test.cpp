// The fuel gauges: the cans' widths for fuel and VIP, the Corvell row and the Vyndral dial, and a
// gauge made without a can staying inert.
#include "src/hangar/pages/fuel_bar_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fuel_bar_manager_cl.h"
#include "src/hangar/pages/fuel_bar_manager_vy.h"
#include "src/installers/links_installer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

class FuelBarManagerTest : public kr_test::EngineTest {
protected:
    FuelBarManagerTest() {
        LinksInstaller::Install();
        ProfileInfo::LoadDefaults();
    }

    // Writes the fields directly, so nothing is clamped and no gauge is told. Call it before the
    // gauge is made; later changes have to go through ProfileInfo's setters. A VIP tank holds 12
    // units, a common one 10.
    static void SetTank(bool vip, double fuel) {
        ProfileInfo::isPlayerVIP = vip;
        ProfileInfo::maxFuel = vip ? 12 : 10;
        ProfileInfo::fuel = fuel;
    }

    // Makes a child with the tiled sprite whose width stands for the fuel; Width reads the same
    // component back.
    engine::GameObject* Can(const std::string& name, engine::Transform* parent) {
        engine::GameObject* can = engine::GameObject::Create(name);
        can->transform()->SetParent(parent);
        can->AddComponent<ui::TiledSprite>();
        return can;
    }

    // A gauge of the given kind, made inactive so that it wakes with its cans set.
    template <class Gauge>
    Gauge* Make(bool withVipCan = true) {
        engine::GameObject* object = engine::GameObject::Create("FuelBar");
        object->SetActive(false);
        auto* gauge = object->AddComponent<Gauge>();
        gauge->commonFuelCan = Can("Common", object->transform());
        // Left out on request, which leaves the reference empty when the gauge wakes.
        if (withVipCan) gauge->vipFuelCan = Can("Vip", object->transform());
        gauge->emptyFuelCan = Can("Empty", object->transform());
        object->SetActive(true);
        return gauge;
    }

    static float Width(const engine::Ref<engine::GameObject>& can) {
        return can->GetComponent<ui::TiledSprite>()->dimensions.x;
    }
};

TEST_F(FuelBarManagerTest, TheCansFollowTheFuelAndTheVipState) {
    // Fuel counts in whole units, 30 wide each: 11.7 gives 11, of which 10 fill the common can
    // (300) and 1 the VIP can (30). The empty can spans all 12 (360).
    SetTank(true, 11.7);
    FuelBarManager* gauge = Make<FuelBarManager>();
    EXPECT_FLOAT_EQ(Width(gauge->commonFuelCan), 300.0f);
    EXPECT_FLOAT_EQ(Width(gauge->vipFuelCan), 30.0f);
    EXPECT_FLOAT_EQ(Width(gauge->emptyFuelCan), 360.0f);
    EXPECT_FLOAT_EQ(gauge->vipFuelCan->GetComponent<ui::TiledSprite>()->color().a, 1.0f);

    ProfileInfo::SetIsPlayerVIP(false);  // the tank falls to 10, and the fuel with it
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_FLOAT_EQ(Width(gauge->commonFuelCan), 300.0f);
    // Without VIP the VIP can no longer shows fuel: it is drawn in full, 2 * 30, and faded to 0.3,
    // while the empty can shrinks to the 10 common units.
    EXPECT_FLOAT_EQ(Width(gauge->vipFuelCan), 60.0f);
    EXPECT_FLOAT_EQ(Width(gauge->emptyFuelCan), 300.0f);
    EXPECT_FLOAT_EQ(gauge->vipFuelCan->GetComponent<ui::TiledSprite>()->color().a, 0.3f);

    // No frame runs in between, so the gauge redraws within the setter. 3.9 counts as 3 units, or
    // 90.
    ProfileInfo::SetFuel(3.9);
    EXPECT_FLOAT_EQ(Width(gauge->commonFuelCan), 90.0f);
}

TEST_F(FuelBarManagerTest, GorvintColoursTheVipCansWithItsOwnColours) {
    // The game has to be chosen before Make, because the gauge wakes and draws its colours there.
    GameTitles::SetCurrentGame(Game::Gorvint);
    SetTank(false, 5.0);
    FuelBarManager* gauge = Make<FuelBarManager>();
    EXPECT_EQ(gauge->vipFuelCan->GetComponent<ui::TiledSprite>()->color(), gauge->vipFuelCanDisabledColor);
}

TEST_F(FuelBarManagerTest, AGaugeWithoutACanStaysInert) {
    SetTank(false, 5.0);
    FuelBarManager* gauge = Make<FuelBarManager>(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Some of fuel cans was not set"));
    // A working gauge would now set the width to 7 * 30 = 210; the inert one must leave the can as
    // it was.
    ProfileInfo::SetFuel(7.0);
    EXPECT_FLOAT_EQ(Width(gauge->commonFuelCan), 50.0f);  // the tiled sprite's own size, never drawn
}

// Adds a collection with the three sprite names that the Corvell row switches between, each 30
// wide and 40 high.
class TitleFuelGaugeTest : public FuelBarManagerTest {
protected:
    TitleFuelGaugeTest() {
        collection = std::make_shared<ui::SpriteCollection>();
        for (const char* name : {"fuel_empty", "fuel_filled", "fuel_disabled"}) collection->Add(name, {30.0f, 40.0f, 0.0f});
    }
    std::shared_ptr<ui::SpriteCollection> collection;
};

TEST_F(TitleFuelGaugeTest, CorvellFillsTenCansAndDisablesTheLastTwoWithoutVip) {
    GameTitles::SetCurrentGame(Game::Corvell);
    // Deliberately above the common tank of 10, which SetTank does not clamp: the extra half unit
    // must not fill an eleventh can.
    SetTank(false, 10.5);
    engine::GameObject* object = engine::GameObject::Create("FuelBar");
    object->SetActive(false);
    auto* gauge = object->AddComponent<FuelBarManagerCL>();
    gauge->commonFuelCan = Can("Common", object->transform());
    gauge->vipFuelCan = Can("Vip", object->transform());
    gauge->emptyFuelCan = Can("Empty", object->transform());
    gauge->spaceBetweenCans = 2.0f;
    object->SetActive(true);

    ASSERT_EQ(gauge->FuelBars().size(), 12u);
    // Copies made in a test share no collection asset: every can gets the test's own.
    for (const auto& can : gauge->FuelBars()) can->SetSprite(collection, "fuel_empty");
    // The loop above put every can on the empty sprite, so the gauge has to choose the sprites
    // again before they are checked.
    gauge->UpdateFuelCans();
    EXPECT_EQ(gauge->FuelBars()[11]->gameObject()->name(), "Can_11");
    // Cans stand one width plus the gap apart: 3 * (30 + 2) = 96.
    EXPECT_FLOAT_EQ(gauge->FuelBars()[3]->transform()->localPosition().x, 96.0f);
    for (int i = 0; i < 12; ++i) {
        // Cans 0 to 9 are the common tank and are full; 10 and 11 belong to VIP and are disabled
        // here, not empty.
        const std::string expected = i < 10 ? "fuel_filled" : "fuel_disabled";
        EXPECT_EQ(gauge->FuelBars()[i]->CurrentSprite()->name, expected) << i;
    }
    EXPECT_EQ(gauge->GetFuelBonusBars().size(), 2u);
}

TEST_F(TitleFuelGaugeTest, VyndralShowsAsManyCansAsWholeUnitsOnItsDial) {
    GameTitles::SetCurrentGame(Game::Vyndral);
    SetTank(false, 3.9);
    engine::GameObject* object = engine::GameObject::Create("FuelBar");
    object->SetActive(false);
    auto* gauge = object->AddComponent<FuelBarManagerVY>();
    gauge->commonFuelCan = Can("Common", object->transform());
    gauge->vipFuelCan = Can("Vip", object->transform());
    gauge->emptyFuelCan = Can("Empty", object->transform());
    gauge->lblCurFuel = engine::GameObject::Create("lblCurFuel")->AddComponent<ui::TextMesh>();
    // Set before the object is activated, because the label is already written when the gauge
    // wakes.
    gauge->lblCurFuelFormatString = "{0}/{1}";
    object->SetActive(true);

    ASSERT_EQ(gauge->FuelBars().size(), 12u);
    // 3.9 is cut to 3, not rounded to 4. The total is 12, the number of cans on the dial, although
    // the common tank holds only 10.
    EXPECT_EQ(gauge->lblCurFuel->text(), "3/12");
    // All cans stay in place; those above the fuel are hidden through their alpha.
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(gauge->FuelBars()[i]->color().a, i < 3 ? 1.0f : 0.0f) << i;
    // Twelve cans share the full circle, 30 degrees each, so the can at index 2 is turned by 60.
    EXPECT_NEAR(gauge->FuelBars()[2]->transform()->localEulerAngles().z, 60.0f, 1e-3f);
}

}  // namespace
