#include "src/gui/widgets/progress_bar_sectored.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/main_vehicle_lookup.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Player 7 drives the own vehicle.
class OwnVehicleSeven : public MainVehicleLookup {
public:
    bool IsMainVehicle(std::int32_t playerId) override { return playerId == 7; }
};

// Four sectors in a circle; frames of 0.02 s, one fixed step each.
class ProgressBarSectoredTest : public kr_test::EngineTest {
protected:
    // The atlas is already built here, since member initializers run before the constructor body.
    // Both circle frames must be in it, because the bar switches between them by name.
    ProgressBarSectoredTest() {
        atlas->Add("sight auto", {10, 10, 0});
        atlas->Add("sight auto red", {10, 10, 0});
        engine::GameObject* object = engine::GameObject::Create("Ring");
        object->SetActive(false);
        bar = object->AddComponent<ProgressBarSectored>();
        for (int i = 0; i < 4; ++i) bar->sectors.emplace_back(engine::GameObject::Create("Sector")->AddComponent<ui::Sprite>());
        circle = engine::GameObject::Create("Circle")->AddComponent<ui::Sprite>();
        circle->SetSprite(atlas, "sight auto");
        bar->externalCircle = circle;
        object->SetActive(true);
        UpwardLink<MainVehicleLookup>::Install(&ownVehicle);
        Step();
    }
    // The link holds a pointer to a member of this fixture, so it is cleared here, while that
    // member still exists.
    ~ProgressBarSectoredTest() override { UpwardLink<MainVehicleLookup>::Install(nullptr); }

    void Step(int count = 1) { Frames(count, 0.02f); }
    // Counts sectors at exactly full alpha, so one dimmed by the pulse does not count as lit.
    int Lit() const {
        return static_cast<int>(std::count_if(bar->sectors.begin(), bar->sectors.end(),
                                              [](const auto& sector) { return sector->color().a == 1.0f; }));
    }
    float Alpha(int sector) const { return bar->sectors[static_cast<std::size_t>(sector)]->color().a; }
    std::string CircleSprite() const { return circle->CurrentSprite()->name; }
    // The payload lives on the stack, so it is valid for handlers only while the send call runs.
    static void Aimed(std::int32_t playerId, bool aimed) {
        EventInfo_IB info(playerId, aimed);
        Dispatcher::SendLocalEvent(EventId::SACLOSAimed, &info);
    }

    std::shared_ptr<ui::SpriteCollection> atlas = std::make_shared<ui::SpriteCollection>();
    OwnVehicleSeven ownVehicle;
    ProgressBarSectored* bar = nullptr;
    ui::Sprite* circle = nullptr;
};

TEST_F(ProgressBarSectoredTest, SectorsLightByWholeQuarters) {
    struct Case {
        float value;
        int lit;
    };
    // The lit count is the fraction times four, rounded down: 0.49 gives 1.96 and so 1, 0.999
    // gives 3.996 and so 3. It is read before the frame runs, the state after it.
    for (const Case c : {Case{0.49f, 1}, Case{0.5f, 2}, Case{0.999f, 3}}) {
        bar->SetPercentage(c.value);
        EXPECT_EQ(Lit(), c.lit) << c.value;
        Step();
        EXPECT_EQ(bar->State(), ProgressBarSectored::BarState::InProgress) << c.value;
        EXPECT_EQ(CircleSprite(), "sight auto");
    }
}

TEST_F(ProgressBarSectoredTest, FullFractionTurnsRedAndPulses) {
    bar->targetLockedColor = engine::Color(1, 0, 0, 1);
    bar->SetPercentage(1.0f);
    Step();
    EXPECT_EQ(bar->State(), ProgressBarSectored::BarState::FullProgress);
    EXPECT_EQ(CircleSprite(), "sight auto red");
    float lowest = 1.0f;
    float highest = 0.0f;
    float previous = Alpha(0);
    for (int i = 0; i < 100; ++i) {  // two seconds
        Step();
        // 3 * 0.02 s = 0.06 a frame. This holds in the frames where the direction flips too, so
        // the alpha is not cut off at its limits; a cut would show as a shorter step.
        EXPECT_NEAR(std::abs(Alpha(0) - previous), 0.06f, 1e-4f);  // 3 alpha units a second
        previous = Alpha(0);
        lowest = std::min(lowest, Alpha(0));
        highest = std::max(highest, Alpha(0));
    }
    // The pulse runs between 0.2 and 1. A turn can fall up to one 0.06 step away from the limit,
    // hence the tolerance of 0.061. One leg of 0.8 takes about 14 frames, so 100 frames cover
    // several turns.
    EXPECT_NEAR(lowest, 0.2f, 0.061f);
    EXPECT_NEAR(highest, 1.0f, 0.061f);
    EXPECT_EQ(bar->sectors[3]->color().r, 1.0f);
    EXPECT_EQ(bar->sectors[3]->color().g, 0.0f);
}

TEST_F(ProgressBarSectoredTest, NearlyEqualValuesAreIgnored) {
    bar->SetPercentage(0.3f);
    bar->SetPercentage(0.3f + 1e-8f);
    EXPECT_EQ(bar->Percentage(), 0.3f);
    // Values above the range are stored as 1, not as given.
    bar->SetPercentage(1.5f);
    EXPECT_EQ(bar->Percentage(), 1.0f);
}

TEST_F(ProgressBarSectoredTest, HidingTheSightDisablesAndClears) {
    // Starting from the full state gives the hide call something to undo: lit sectors and the red
    // circle.
    bar->SetPercentage(1.0f);
    Step();
    bar->OnHideGunSight();
    EXPECT_EQ(bar->State(), ProgressBarSectored::BarState::Disabled);
    EXPECT_EQ(bar->Percentage(), 0.0f);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(CircleSprite(), "sight auto");
}

TEST_F(ProgressBarSectoredTest, OnlyTheOwnVehicleBlinksTheRing) {
    Aimed(8, true);
    EXPECT_EQ(circle->color().a, 1.0f);
    // The same event id with another payload type must be ignored, not read as an EventInfo_IB.
    EventInfo_B otherPayload(true);
    Dispatcher::SendLocalEvent(EventId::SACLOSAimed, &otherPayload);
    EXPECT_EQ(circle->color().a, 1.0f);
    Aimed(7, true);
    EXPECT_EQ(circle->color().a, 0.0f);
    // The ring went dark at once with the event; it is visible 0.4 s later, together with the
    // sectors, and dark again at 0.8 s.
    Step(20);  // 0.4 s
    EXPECT_EQ(circle->color().a, 1.0f);
    EXPECT_EQ(Alpha(2), 1.0f);
    Step(20);
    EXPECT_EQ(circle->color().a, 0.0f);
    Aimed(7, false);
    EXPECT_EQ(circle->color().a, 1.0f);
    EXPECT_EQ(Lit(), 0);
    // A blink still running would be dark again now, 1.6 s after it began, so a visible circle
    // shows that it has ended.
    Step(40);
    EXPECT_EQ(circle->color().a, 1.0f);
}

}  // namespace
