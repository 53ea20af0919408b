/*
 * Checks that the switcher shows the objects of the current game mode and hides those of the
 * other, at the scene start and at each later change. The fixture fills its table while the holder
 * is inactive; a test then activates the holder, runs a frame and changes the mode through
 * SetMode.
 */
#include "src/battle/game_mode_objects_switcher.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using Mode = GameData::GameMode;

class GameModeObjectsSwitcherTest : public kr_test::VehicleTest {
protected:
    GameModeObjectsSwitcherTest() {
        SetMode(static_cast<std::int32_t>(Mode::Team));
        holder = engine::GameObject::Create("GameModeObjects");
        holder->SetActive(false);
        switcher = holder->AddComponent<GameModeObjectsSwitcher>();
        // This object is listed between two live ones and destroyed afterwards, so the switcher
        // meets a dead entry and must still reach teamToo behind it.
        engine::GameObject* gone = engine::GameObject::Create("Gone");
        switcher->objects = {{Mode::Team, {team, gone, teamToo}}, {Mode::Deathmatch, {deathmatch}}};
        engine::GameObject::DestroyImmediate(gone);
        // The scene begins with the opposite of what Team mode needs, so the first switch shows on
        // all three objects.
        for (engine::GameObject* object : {team, teamToo}) object->SetActive(false);
    }

    // Whether the team sets and the deathmatch set are shown.
    void ExpectShown(bool teamShown, bool deathmatchShown) const {
        EXPECT_EQ(team->activeSelf(), teamShown);
        EXPECT_EQ(teamToo->activeSelf(), teamShown);
        EXPECT_EQ(deathmatch->activeSelf(), deathmatchShown);
    }

    engine::GameObject* team = engine::GameObject::Create("SpawnPoints_T");
    engine::GameObject* teamToo = engine::GameObject::Create("TeamFlags");
    engine::GameObject* deathmatch = engine::GameObject::Create("SpawnPoints_D");
    engine::GameObject* holder = nullptr;
    GameModeObjectsSwitcher* switcher = nullptr;
};

TEST_F(GameModeObjectsSwitcherTest, TheSceneStartShowsTheSetsOfTheModeAndEveryChangeSwapsThem) {
    holder->SetActive(true);
    // Activation alone changes nothing yet; the sets are swapped in the first frame.
    ExpectShown(false, true);
    Frames(1);
    ExpectShown(true, false);

    // The mode is Team before the loop, so each of the three values is a real change, and it has
    // to take effect without another frame.
    for (const Mode mode : {Mode::Deathmatch, Mode::Team, Mode::Deathmatch}) {
        SCOPED_TRACE(EnumNames::Name(mode));
        SetMode(static_cast<std::int32_t>(mode));
        ExpectShown(mode == Mode::Team, mode == Mode::Deathmatch);
    }
}

TEST_F(GameModeObjectsSwitcherTest, ADestroyedSwitcherLeavesTheSetsAlone) {
    holder->SetActive(true);
    Frames(1);
    engine::GameObject::DestroyImmediate(holder);
    // The mode changes after the switcher is gone. The team sets stay shown, so no subscription of
    // the destroyed switcher is still at work.
    SetMode(static_cast<std::int32_t>(Mode::Deathmatch));
    ExpectShown(true, false);
}

}  // namespace
