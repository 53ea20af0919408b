// The module stages on a model: the naming rule of stage parts, the thresholds by the installed
// vehicle's top levels, the walk after a delivery that outlines the stage just reached and pulses
// only on "Armory", and the bar of one parameter at its edges.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/delta_progress_bar.h"
#include "src/hangar/modules.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Vehicles 1 and 2 owned, 1 installed, armour at most `maxLevel`.
class ModuleStagesTest : public kr_test::EngineTest {
protected:
    // Replaces both maps with fresh ones, so it can be called repeatedly within one test. It has
    // to run before Model, since the stages take their thresholds from the installed vehicle's top
    // level.
    void Catalogue(int maxLevel) {
        GameCatalogues::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        for (const int id : {1, 2}) {
            const Json record = {{"id", id}, {"tankGroup", 1}};
            auto info = std::make_shared<VehicleInfo>(JsonPrefs(&record));
            // The top level is written straight into the record for armour alone, which is the one
            // module type the model's parts use.
            info->moduleUpgradesMaxLevel[ModuleType::Armor] = maxLevel;
            (*GameCatalogues::vehicleInfos)[id] = info;
            (*ProfileInfo::vehicleUpgrades)[id] = std::make_shared<VehicleUpgrades>(id, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        }
        // Installing comes last, when the vehicle is present in the catalogue as well as among the
        // owned ones.
        ProfileInfo::SetInstalledVehicle(1);
    }
    // A model with the five armour stages and a pulse.
    Modules* Model() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        // The model stays inactive while it is put together, so that the stages component wakes
        // with its five parts and its animation already in place.
        model->SetActive(false);
        for (const char* letter : {"A", "B", "C", "D", "E"}) {
            engine::GameObject* part = engine::GameObject::Create(std::string("UG_armor_stage_") + letter);
            part->transform()->SetParent(model->transform());
            // Each part gets a material object of its own. With a shared one, outlining a single
            // stage could not be told apart from outlining them all.
            part->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::make_shared<render::Material>("Body", "Diffuse"));
            // The parts start hidden, so a stage that is visible later was shown by the component
            // under test.
            part->SetActive(false);
        }
        auto* pulse = model->AddComponent<engine::Animation>();
        pulse->SetClip(engine::AnimationClip::Create("pulse", 1.0f, engine::WrapMode::Loop));
        // The clip loops but does not start by itself, so a playing animation means that the
        // stages component started it.
        pulse->SetPlayAutomatically(false);
        auto* stages = model->AddComponent<Modules>();
        stages->animation = pulse;
        model->SetActive(true);
        return stages;
    }
    // Plays a delivery the way the client sees it: the level is raised first and the event
    // follows, because a listener that reads the level on the event would otherwise see the old
    // one. The payload holds the vehicle id and then the module type.
    static void Delivered(int vehicleId, int level) {
        ProfileInfo::vehicleUpgrades->at(vehicleId)->ModuleLevels()[ModuleType::Armor] = level;
        EventInfo_U received(net::ObjectArray{net::Value(vehicleId), net::Value(static_cast<std::int32_t>(ModuleType::Armor))});
        Dispatcher::SendLocalEvent(EventId::ModuleReceived, &received);
    }
    static std::vector<bool> Shown(const Modules& stages) {
        std::vector<bool> shown;
        for (const Module& stage : stages.modules) shown.push_back(stage.gameObject->activeSelf());
        return shown;
    }
    // Judges by the shader of the part's shared material, so it needs a part that has a renderer
    // with a material, as those built by Model do.
    static bool Outlined(const Module& stage) {
        return stage.gameObject->GetComponent<render::Renderer>()->sharedMaterial()->shaderName() == Module::OUTLINE_SHADER;
    }
};

TEST_F(ModuleStagesTest, PartsAreNamedByTypeWordAndStageLetter) {
    // The name is cut at underscores: the second piece gives the type, the fourth the stage, A to
    // E standing for 1 to 5. The letter may be lower case, and what follows it is ignored, as in
    // "Cz". The type word is case-sensitive, so "Gun" yields a stage of type None. Three pieces
    // make no stage at all.
    const struct {
        const char* name;
        std::optional<std::pair<ModuleType, int>> stage;
    } cases[] = {
        {"UG_armor_stage_A", {{ModuleType::Armor, 1}}},  {"X_armour_1_b", {{ModuleType::Armor, 2}}},
        {"UG_gun_x_E", {{ModuleType::Cannon, 5}}},       {"UG_recharge_x_Cz", {{ModuleType::Reloader, 3}}},
        {"UG_shield_x_D", {{ModuleType::Tracks, 4}}},    {"UG_engine_x_A_y", {{ModuleType::Engine, 1}}},
        {"UG_Gun_x_A", {{ModuleType::None, 1}}},         {"UG_wings_x_A", {{ModuleType::None, 1}}},
        {"UG_armor_shield", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Module> stage = Module::Parse(engine::GameObject::Create(c.name)->transform());
        ASSERT_EQ(stage.has_value(), c.stage.has_value()) << c.name;
        if (!stage) continue;
        EXPECT_EQ(stage->type, c.stage->first) << c.name;
        EXPECT_EQ(stage->id, c.stage->second) << c.name;
    }
}

TEST_F(ModuleStagesTest, ThresholdsFollowTheInstalledVehiclesTopLevel) {
    // A threshold is the top level times the stage number over five, rounded down. For 12 this
    // gives 2.4, 4.8, 7.2, 9.6 and 12, hence 2, 4, 7, 9, 12; for 7 it gives 1.4, 2.8, 4.2, 5.6 and
    // 7, hence 1, 2, 4, 5, 7.
    for (const auto& [maxLevel, thresholds] : {std::pair{12, std::vector<int>{2, 4, 7, 9, 12}}, std::pair{7, std::vector<int>{1, 2, 4, 5, 7}}}) {
        Catalogue(maxLevel);
        // A new model is built for each top level, after the catalogue has been replaced, so
        // neither case sees the other's stages.
        const Modules* stages = Model();
        std::vector<int> levels;
        for (const Module& stage : stages->modules) levels.push_back(stage.Level());
        EXPECT_EQ(levels, thresholds) << maxLevel;
    }
}

TEST_F(ModuleStagesTest, ADeliveryOutlinesTheStageReachedWhichPulsesOnlyOnTheArmory) {
    // A top level of 5 makes the thresholds 1 to 5, so the armour level equals the number of
    // stages shown.
    Catalogue(5);
    Modules* stages = Model();
    const std::string armory = "Armory";
    const std::string menu = "MainMenu";
    // The first argument is the page being left, as a pointer, and the second is the page being
    // entered. The call further down passes them the other way round to leave the armory.
    GUIPager::OnPageChange.Invoke(&menu, armory);
    Delivered(2, 3);
    EXPECT_EQ(stages->activeModule, -1) << "another vehicle's delivery changes nothing";
    EXPECT_EQ(Shown(*stages), (std::vector<bool>(5, false)));

    Delivered(1, 2);
    EXPECT_EQ(Shown(*stages), (std::vector<bool>{true, true, false, false, false}));
    // The index counts from zero: level 2 reaches the second stage, which is entry 1. The stage
    // below it stays visible but carries no outline.
    ASSERT_EQ(stages->activeModule, 1);
    EXPECT_TRUE(Outlined(stages->modules[1]));
    EXPECT_FALSE(Outlined(stages->modules[0]));
    Frames(3);
    const engine::Color pulsed = stages->modules[1].cachedOutlineMaterial->GetColor("_OutlineColor");
    // The alpha of the outline material has to follow the animated field. That it lies below 1
    // after three frames shows that the pulse has really moved it.
    EXPECT_NEAR(pulsed.a, stages->outlineAlpha, 1e-6f);
    EXPECT_LT(pulsed.a, 1.0f);

    GUIPager::OnPageChange.Invoke(&armory, menu);
    // Leaving the page ends the pulse and forgets the active stage, but the parts already reached
    // stay visible, as they belong to the model.
    EXPECT_EQ(stages->activeModule, -1);
    EXPECT_FALSE(stages->animation->isPlaying());
    EXPECT_EQ(Shown(*stages), (std::vector<bool>{true, true, false, false, false}));
    Delivered(1, 3);
    EXPECT_FALSE(Outlined(stages->modules[1])) << "the walk turns the old outline off";
}

// A bar of 100 units with a filler at 0 and no borders.
class DeltaBarTest : public kr_test::EngineTest {
protected:
    // Like the model above, the bar is assembled while inactive, so its component wakes with the
    // filler, both segments and both labels set.
    DeltaBarTest() {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        object->SetActive(false);
        const auto child = [&](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name);
            part->transform()->SetParent(object->transform());
            return part;
        };
        bar = object->AddComponent<DeltaProgressBar>();
        filler = child("Filler")->AddComponent<ui::SlicedSprite>();
        filler->anchor = ui::Anchor::MiddleLeft;
        filler->SetDimensions({100.0f, 10.0f});
        bar->fillerSliced = filler;
        // A length of 100 units with no border lets a drawn width be read directly as a
        // percentage.
        bar->fullSize = 100.0f;
        bar->rightBorder = 0.0f;
        bar->deltaSpritePos = child("Pos")->AddComponent<ui::SlicedSprite>();
        bar->deltaSpriteNeg = child("Neg")->AddComponent<ui::SlicedSprite>();
        bar->valueLabel = child("Value")->AddComponent<ui::TextMesh>();
        bar->deltaLabel = child("Delta")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
    }
    // The scales are set before the values, and the repaint comes last, so that one drawing
    // reflects all four numbers.
    void Draw(float primaryMax, float secondaryMax, float primary, float secondary) {
        bar->SetPrimaryMax(primaryMax);
        bar->SetSecondaryMax(secondaryMax);
        bar->SetPrimaryValue(primary);
        bar->SetSecondaryValue(secondary);
        bar->Repaint();
    }

    DeltaProgressBar* bar = nullptr;
    ui::SlicedSprite* filler = nullptr;
};

TEST_F(DeltaBarTest, WithoutAScaleTheBarIsEmptyButTheValuesShow) {
    Draw(0.0f, 0.0f, 10.0f, 20.0f);
    // Dividing 10 by a scale of 0 would give infinity; the bar must answer 0 instead. The labels
    // do not depend on the scale and still show the value 20 and the difference 20 - 10 = 10.
    EXPECT_EQ(bar->Percentage(), 0.0f);
    EXPECT_EQ(bar->valueLabel->text(), "20");
    EXPECT_TRUE(bar->IsRealDelta());
    EXPECT_EQ(bar->deltaSpritePos->dimensions.x, 0.0f) << "no share of a scale of 0";
    EXPECT_NE(bar->deltaLabel->text().find("10"), std::string::npos) << bar->deltaLabel->text();
}

TEST_F(DeltaBarTest, ADifferenceBeyondTheScaleDrawsAFullSegmentAndNoneBelowAMillionth) {
    Draw(100.0f, 100.0f, 10.0f, 300.0f);
    EXPECT_NEAR(bar->Percentage(), 0.1f, 1e-6f);
    EXPECT_TRUE(bar->deltaSpritePos->gameObject()->activeSelf());
    EXPECT_FALSE(bar->deltaSpriteNeg->gameObject()->activeSelf());
    // The difference of 290 is 2.9 times the scale, and the segment is held to the full 100 units
    // while the label keeps the true number.
    EXPECT_EQ(bar->deltaSpritePos->dimensions.x, 100.0f);
    EXPECT_EQ(bar->deltaLabel->text(), "\u25B2  290");

    Draw(100.0f, 100.0f, 50.0f, 50.0000001f);
    EXPECT_FALSE(bar->IsRealDelta());
    // Without a real difference the label and the segment are switched off as objects, not drawn
    // empty, so no arrow or stray text is left beside the bar.
    EXPECT_FALSE(bar->deltaLabel->gameObject()->activeSelf());
    EXPECT_FALSE(bar->deltaSpritePos->gameObject()->activeSelf());
}

}  // namespace
