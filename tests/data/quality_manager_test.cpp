/*
 * Checks how a quality level becomes a material suffix and how the materials of vehicles and
 * levels are swapped to match. The swap walks the renderers under an object, works out the wanted
 * name and asks MaterialVariants for it; the fixture plays that role itself and records the names
 * asked for. Swaps are coroutines that may spread over frames, so the tests step frames and count
 * loads between them. The current level and game title are static and carry over between tests.
 */
#include "src/data/quality_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/material_variants.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using kr_test::EngineTest;

TEST(QualityManagerNames, SuffixTables) {
    // Graphics levels change suffix between 1 and 2, and a level below the table falls to _min.
    // The loop leaves the manager's level at -1, so a test that depends on the level has to set
    // its own.
    for (const auto& [level, suffix] : {std::pair{0, "_min"}, {1, "_min"}, {2, "_max"}, {3, "_max"}, {4, "_max"}, {-1, "_min"}}) {
        QualityManager::SetCurrentQualityLevel(level);
        EXPECT_EQ(QualityManager::QualitySuffix(), suffix) << level;
    }
    // Material quality has a table of its own: 1 already gives _max, and 3 falls back to _min
    // although graphics level 3 gives _max.
    for (const auto& [level, suffix] : {std::pair{0, "_min"}, {1, "_max"}, {2, "_max"}, {3, "_min"}, {-1, "_min"}}) {
        EXPECT_EQ(QualityManager::GetMaterialQualitySuffix(static_cast<MaterialQualityLevel>(level)), suffix) << level;
    }
}

TEST(QualityManagerNames, ReplacementAndClearName) {
    // The new name drops " (Instance)" and a known suffix, then adds the target, so Hull_Umax
    // becomes Hull_max and not Hull_Umax_max. Suffixes are matched with case: Hull_MIN counts as
    // having none. A name without a known suffix is not up for replacement, even though a name can
    // still be built for it.
    const struct {
        const char* name;
        const char* target;
        bool replace;
        const char* replacement;
    } cases[] = {
        {"Hull_min (Instance)", "_min", false, "Hull_min"},
        {"Hull_Umax", "_max", true, "Hull_max"},
        {"Hull_max (Instance)", "_min", true, "Hull_min"},
        {"Hull", "_max", false, "Hull_max"},
        {"Hull_MIN", "_max", false, "Hull_MIN_max"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QualityManager::CheckMaterialNeedsReplacement(c.name, c.target), c.replace) << c.name;
        EXPECT_EQ(QualityManager::GetMaterialClearName(c.name, c.target), c.replacement) << c.name;
    }
}

class QualityManagerTest : public EngineTest, public MaterialVariants {
protected:
    QualityManagerTest() { UpwardLink<MaterialVariants>::Install(this); }
    ~QualityManagerTest() override { UpwardLink<MaterialVariants>::Install(nullptr); }

    // The name is taken by value so that the coroutine owns it. It finishes without waiting for a
    // frame, and a null result plays a failed load.
    engine::Task<render::MaterialPtr> Load(std::string name) override {
        loads.push_back(name);
        co_return name.starts_with("Missing") ? nullptr : std::make_shared<render::Material>(name, "Mobile/Diffuse");
    }

    // Parts hang directly under the root, so child i carries renderer i. The default Hull_min
    // differs from what the high levels want, which forces a swap.
    engine::GameObject* Vehicle(int renderers, const char* material = "Hull_min") {
        engine::GameObject* root = engine::GameObject::Create("Vehicle");
        for (int i = 0; i < renderers; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part");
            part->transform()->SetParent(root->transform());
            part->AddComponent<render::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<render::Material>(material, "Mobile/Diffuse"));
        }
        return root;
    }

    std::vector<std::string> loads;
};

TEST_F(QualityManagerTest, BattleVehicleOf25RenderersTakesThreeFramesPlusOneBeforeTheEvent) {
    engine::GameObject* vehicle = Vehicle(25);
    kr_test::EventLog events{EventId::BattleVehicleMaterialsChanged};
    engine::CancellationSource cts;
    const engine::Task<> task =
        QualityManager::BattleVehicleMaterialsChanging(vehicle, 7, GraphicsLevel::ultraQuality, cts.Token());
    EXPECT_TRUE(loads.empty()) << "the first renderer waits for a frame";
    // Ten renderers are handled per frame: 10, 20, and then the remaining 5.
    for (const size_t loaded : {10u, 20u, 25u}) {
        Frames(1);
        EXPECT_EQ(loads.size(), loaded);
    }
    EXPECT_TRUE(events.entries.empty()) << "a frame passes before the announcement";
    Frames(2);
    EXPECT_TRUE(task.isDone());
    EXPECT_THAT(events.entries, ElementsAre("BattleVehicleMaterialsChanged: EventInfo_I: int1 = 7"));
    auto* renderer = vehicle->transform()->GetChild(24)->gameObject()->GetComponent<render::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Hull_max");
}

TEST_F(QualityManagerTest, CancelStopsBeforeTheNextRendererAndKeepsWhatWasDone) {
    engine::GameObject* level = Vehicle(25);
    engine::CancellationSource cts;
    // The last argument is the batch size, 20 renderers a frame.
    const engine::Task<> task = QualityManager::MaterialsSetting(level, GraphicsLevel::highQuality, cts.Token(), 20);
    Frames(1);
    // After one frame 20 are done and the 21st has passed its cancel check and waits for the next
    // frame. It finishes there, and the check before the 22nd ends the loop, hence 21 loads.
    cts.Cancel();
    Frames(3);
    EXPECT_TRUE(task.isDone());
    // Cancelling ends the task normally, not with an error.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(loads.size(), 21u) << "the renderer past its check when cancelled still changes";
}

TEST_F(QualityManagerTest, AFailedVariantKeepsTheOldMaterialAndIsLogged) {
    engine::GameObject* model = Vehicle(1, "Missing_max (Instance)");
    // Low quality wants _min, so Missing_min is asked for and comes back null. With false as the
    // last argument the work is done when the call returns, so no frame is needed.
    const engine::Task<> task = QualityManager::HangarVehicleMaterialsChanging(model, GraphicsLevel::lowQuality, {}, false);
    EXPECT_TRUE(task.isDone());
    auto* renderer = model->transform()->GetChild(0)->gameObject()->GetComponent<render::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Missing_max (Instance)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Material 'Missing_min' doesn't loaded! Current material: 'Missing_max (Instance)'."));
}

TEST_F(QualityManagerTest, TitlesOutsideTheMaskKeepTheirMaterials) {
    const Game previous = GameData::CurrentGame();
    // The materials would need swapping for this level, so zero loads can come only from the title
    // being left out.
    GameData::SetCurrentGame(Game::Quibbit);
    engine::GameObject* model = Vehicle(2);
    const engine::Task<> task = QualityManager::HangarVehicleMaterialsChanging(model, GraphicsLevel::ultraQuality, {}, false);
    EXPECT_TRUE(task.isDone());
    EXPECT_TRUE(loads.empty());
    GameData::SetCurrentGame(Game::Corvell);
    QualityManager::HangarVehicleMaterialsChanging(model, GraphicsLevel::ultraQuality, {}, false);
    EXPECT_EQ(loads.size(), 2u) << "the mask holds Corvell";
    // The title is static; without this the next tests would run under Corvell.
    GameData::SetCurrentGame(previous);
}

TEST_F(QualityManagerTest, SetQualityLevelAnnouncesOnlyAChange) {
    QualityManager::SetCurrentQualityLevel(2);
    kr_test::EventLog events{EventId::QualityLevelChanged};
    // Setting the level already in force sends no event, so the log holds one entry, for the
    // change from 2 to 4.
    QualityManager::SetQualityLevel(2);
    QualityManager::SetQualityLevel(4);
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 4);
    EXPECT_THAT(events.entries, ElementsAre("QualityLevelChanged: EventInfo_I: int1 = 4"));
}

}  // namespace
