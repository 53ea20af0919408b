/*
 * Checks how material switchers choose a material for a graphics level, and the ways a switch is
 * triggered: a direct call, the quality manager reaching up through an installed link, and the
 * automatic variant reacting to `QualityLevelChanged`. Materials are told apart by name on a
 * single renderer. That renderer's model starts inactive, so each test can fill in `settings`
 * before the switcher is enabled.
 */
#include "src/fx/effects/material_switcher.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/quality_manager.h"
#include "src/fx/effects/material_switchers_link.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

render::MaterialPtr Named(const char* name) { return std::make_shared<render::Material>(name, "Standard"); }

class MaterialSwitcherTest : public kr_test::AudioTest {
protected:
    MaterialSwitcherTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        model = engine::GameObject::Create("Model");
        model->SetActive(false);
        renderer = model->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterial(Named("Scene"));
    }

    std::string Shown() const { return renderer->sharedMaterial()->name(); }

    // Minimum levels 0, 2, 4 (A, B, C) and a second entry at 2 that never wins.
    std::vector<MaterialSwitcher::Setting> Settings() const {
        // The entries are deliberately out of order, so the choice cannot depend on the list being
        // sorted.
        return {{GraphicsLevel::normalQuality, Named("B")},
                {GraphicsLevel::lowQuality, Named("A")},
                {GraphicsLevel::normalQuality, Named("B2")},
                {GraphicsLevel::ultraQuality, Named("C")}};
    }

    engine::GameObject* model = nullptr;
    render::MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialSwitcherTest, EachLevelTakesTheHighestMinimumNotAboveIt) {
    auto* switcher = model->AddComponent<MaterialSwitcher>();
    switcher->settings = Settings();
    model->SetActive(true);
    // Level 1 falls back to A (minimum 0) and level 3 to B (minimum 2). B2 ties with B, and the
    // earlier entry wins.
    const char* expected[] = {"A", "A", "B", "B", "C"};
    for (int level = 0; level <= 4; ++level) {
        switcher->Switch(static_cast<GraphicsLevel>(level));
        EXPECT_EQ(Shown(), expected[level]) << level;
    }
    // The only minimum is now 3, above the requested 0, so the renderer keeps C from the last pass
    // of the loop.
    switcher->settings = {{GraphicsLevel::highQuality, Named("D")}};
    switcher->Switch(GraphicsLevel::lowQuality);
    EXPECT_EQ(Shown(), "C") << "no setting qualifies: the material stays";
}

TEST_F(MaterialSwitcherTest, TheQualityManagerSwitchesThroughTheLinkOneAFrame) {
    MaterialSwitchersLink link;
    // The link must be installed before the quality manager runs, since it is the manager's way to
    // the switchers.
    UpwardLink<MaterialSwitchers>::Install(&link);
    model->AddComponent<MaterialSwitcher>()->settings = Settings();
    model->SetActive(true);
    SetGraphicsLevel(GraphicsLevel::ultraQuality);
    auto task = QualityManager::MaterialsSetting(model, GraphicsLevel::ultraQuality, {}, 1);
    Frames(1);
    EXPECT_EQ(Shown(), "C");
    // The link lives on this test's stack, so it must be uninstalled before it goes out of scope
    // or later tests would reach a dead object.
    UpwardLink<MaterialSwitchers>::Install(nullptr);
}

TEST_F(MaterialSwitcherTest, AnAutoSwitcherAppliesOnlyALevelItHasNotApplied) {
    SetGraphicsLevel(GraphicsLevel::lowQuality);
    auto* switcher = model->AddComponent<MaterialSwitcherAuto>();
    switcher->settings = Settings();
    model->SetActive(true);
    EXPECT_EQ(Shown(), "Scene") << "enabled at low quality: the scene's material stays";

    // The level is set before the event is sent, so that the setting and the payload of 2 agree
    // when the switcher reacts.
    SetGraphicsLevel(GraphicsLevel::normalQuality);
    EventInfo_I changed(2);
    Dispatcher::SendLocalEvent(EventId::QualityLevelChanged, &changed);
    EXPECT_EQ(Shown(), "B");

    // Stands for a material put on after the switch. Enabling again at a level already applied
    // must not overwrite it with B.
    renderer->SetSharedMaterial(Named("Painted"));
    switcher->SetEnabled(false);
    switcher->SetEnabled(true);
    EXPECT_EQ(Shown(), "Painted") << "re-enabled at the same level";
}

}  // namespace
