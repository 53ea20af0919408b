// The standard hangar carries the tutorials controller, which finds the main menu's buttons, and
// the title's "tutorials" bundle holds the step parts' templates: the holder with its wrapper and
// its three anchors in corner order, the arrow, the tutor, the speech bubble and the super-weapon
// wrapper; the shop pages carry the back button the back arrow points at; and the super-weapon hint
// puts the arrow of Vyndral's hangar over the second card of the map list the pager built.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/instantiate.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_template.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/map_id.h"
#include "src/battle/map_selector_item.h"
#include "src/data/map_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/map_selection.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"
#include "src/tutorials/hangar/tutorial_holder.h"
#include "src/tutorials/tutorials_controller.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

class HangarTutorialsPlacementTest : public kr_test::HangarPlacementTest {
protected:
    // The bundle's template `name`, built under an inactive holder so nothing in it wakes.
    engine::GameObject* Template(const std::string& name) {
        const std::string path = KR_SOURCE_DIR "/content/ugrastan/tutorials/" + name + ".template.json";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Json> file = JsonText::Parse(text.str());
        if (!file || !file->contains("objects")) return nullptr;
        templates.push_back(std::make_unique<engine::ObjectTemplate>((*file)["objects"][0], path));
        if (holder == nullptr) {
            holder = engine::GameObject::Create("Holder");
            holder->SetActive(false);
        }
        return engine::Instantiate(*templates.back(), holder->transform());
    }

    std::vector<std::unique_ptr<engine::ObjectTemplate>> templates;
    engine::GameObject* holder = nullptr;
};

TEST_F(HangarTutorialsPlacementTest, TheStandardHangarCarriesTheControllerWithTheMainMenusButtons) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    TutorialsController* controller = TutorialsController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isBattleTutorialOn && controller->isHangarTutorialOn);
    ASSERT_NE(controller->Buttons(), nullptr);
    EXPECT_EQ(controller->Buttons(), engine::FindObjectOfType<MainMenuButtons>(true));
    EXPECT_NE(controller->Buttons()->GoToBattleBtn(), nullptr);
}

TEST_F(HangarTutorialsPlacementTest, TheBundleHoldsTheStepPartsTemplates) {
    log.Clear();
    engine::GameObject* holderTemplate = Template("TutorialHolder");
    ASSERT_NE(holderTemplate, nullptr);
    const auto* tutorialHolder = holderTemplate->GetComponent<TutorialHolder>();
    ASSERT_NE(tutorialHolder, nullptr);
    EXPECT_NE(tutorialHolder->Wrapper(), nullptr);
    ASSERT_EQ(tutorialHolder->Anchors().size(), 3u);
    const ui::Anchor corners[] = {ui::Anchor::LowerLeft, ui::Anchor::MiddleLeft, ui::Anchor::UpperLeft};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(tutorialHolder->Anchors()[i]) << i;
        EXPECT_EQ(tutorialHolder->Anchors()[i]->anchorPoint, corners[i]) << i;
        EXPECT_TRUE(tutorialHolder->Anchors()[i]->transform()->IsChildOf(*tutorialHolder->Wrapper()->transform())) << i;
    }
    EXPECT_NE(Template("ArrowPointer"), nullptr);
    engine::GameObject* tutor = Template("CharacterFromRes");
    ASSERT_NE(tutor, nullptr);
    EXPECT_NE(tutor->GetComponent<SpriteFromRes>(), nullptr);
    engine::GameObject* bubble = Template("TutorialMessage");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->GetComponent<ui::TextMesh>(), nullptr) << "the bubble's root carries its label";
    EXPECT_NE(bubble->transform()->Find("sprFrame"), nullptr) << "the frame its label stretches";
    engine::GameObject* superWeapon = Template("WrapperSuperWeapon");
    ASSERT_NE(superWeapon, nullptr);
    const auto* step = superWeapon->GetComponent<GoToSuperWeaponTutorial>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->tutorSteps.size(), 5u);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

// A shop page hides the main menu and its back button: each shows one of its own, which leads back
// to the main menu also when the page was opened without a history entry.
TEST_F(HangarTutorialsPlacementTest, TheShopPagesShowABackButtonThatLeadsToTheMainMenu) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    for (const char* page : {"Armory", "PatternShop", "VehicleShopWindow", "DecalShop"}) {
        SCOPED_TRACE(page);
        GUIPager::SetActivePage(page, false);
        Frames(2);
        ASSERT_EQ(*GUIPager::ActivePageName(), page);
        ui::UIItem* back = nullptr;
        for (ui::UIItem* item : engine::FindObjectsOfType<ui::UIItem>()) {
            if (item->gameObject()->name() == HangarController::kBackButtonName && item->gameObject()->activeInHierarchy()) back = item;
        }
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->transform()->localPosition(), TutorialsController::Instance()->Buttons()->BackBtn()->localPosition())
            << "where the back arrow points";
        back->OnClick.Invoke();
        back->OnClickUIItem.Invoke(back);
        Frames(2);
        EXPECT_EQ(*GUIPager::ActivePageName(), "MainMenu");
    }
}

TEST_F(HangarTutorialsPlacementTest, TheMapListHintPointsAtTheSecondCardAndRenewsItsArrow) {
    constexpr auto kArizona = static_cast<std::int32_t>(MapId::scnb_ug_arizona);
    constexpr auto kDesert = static_cast<std::int32_t>(MapId::scnb_desert);
    GameData::allMapsDic = {{kArizona, std::make_shared<MapInfo>(kArizona, true, 1, false, 2)},
                            {kDesert, std::make_shared<MapInfo>(kDesert, true, 1, false, 2)}};
    GameData::availableMapsDic = GameData::allMapsDic;
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    ProfileInfo::level = 2;
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    const auto selection = scene->Resolve<MapSelection>();
    ASSERT_GE(selection->MapSelectors().size(), 2u);
    engine::Transform* second = selection->MapSelectors()[1]->UiItem()->transform();

    GoToSuperWeaponTutorial::hasSuperWeaponBought = true;  // shown whatever the purse
    engine::GameObject* wrapper = engine::GameObject::Create("WrapperSuperWeapon");
    wrapper->SetActive(false);
    auto* hint = wrapper->AddComponent<GoToSuperWeaponTutorial>();
    // The arrow Vyndral's hangar gives its step; the map list is the one the pager built.
    hint->arrowPointerToMapframesCreator =
        engine::Resources::Load<engine::ObjectTemplate>("Vyndral/GUIPrefabs/Hangar/ArrowPointerToMapframes");
    ASSERT_NE(hint->arrowPointerToMapframesCreator, nullptr);
    wrapper->SetActive(true);
    hint->ActualStep(1);
    EXPECT_EQ(hint->mapSelection.Get(), selection.get());
    engine::Ref<engine::GameObject> arrow = hint->arrowClone;
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->transform()->parent(), second);
    EXPECT_EQ(arrow->transform()->localPosition(), engine::Vector3(-255.0f, -50.0f, second->localPosition().z));
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 45.0f, 0.01f);
    EXPECT_TRUE(arrow->activeSelf());

    hint->ActualStep(1);
    Frames(1);
    EXPECT_FALSE(arrow) << "the old arrow goes";
    ASSERT_TRUE(hint->arrowClone);
    EXPECT_EQ(hint->arrowClone->transform()->parent(), second);
    GameData::allMapsDic.clear();
    GameData::availableMapsDic.clear();
}

// Vyndral's hangar, once its controller reaches the super-weapon tutorial and switches the step
// on: the step finds the consumables page, shows the hint of each page and puts the scene's arrow
// over the second card of the map list.
TEST_F(HangarTutorialsPlacementTest, TheVyndralHangarsSuperWeaponStepFollowsThePages) {
    GameData::SetCurrentGame(Game::Vyndral);
    constexpr auto kVulcan = static_cast<std::int32_t>(MapId::scnb_vy_vulcan);
    constexpr auto kIsland = static_cast<std::int32_t>(MapId::scnb_yv_island);
    GameData::allMapsDic = {{kVulcan, std::make_shared<MapInfo>(kVulcan, true, 1, false, 2)},
                            {kIsland, std::make_shared<MapInfo>(kIsland, true, 1, false, 2)}};
    GameData::availableMapsDic = GameData::allMapsDic;
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    ProfileInfo::level = 2;
    GoToSuperWeaponTutorial::hasSuperWeaponBought = true;  // shown whatever the purse
    Open("scnh_vy_standart");
    ASSERT_NE(scene, nullptr);
    TutorialsController* controller = TutorialsController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->wrapperSuperWeapon);
    controller->wrapperSuperWeapon->SetActive(true);
    GoToSuperWeaponTutorial* step = GoToSuperWeaponTutorial::Instance();
    ASSERT_NE(step, nullptr) << "the hangar has its consumables page";
    ASSERT_EQ(step->tutorSteps.size(), 5u);
    const auto shownHint = [&] {
        for (std::size_t i = 0; i < step->tutorSteps.size(); ++i) {
            if (step->tutorSteps[i]->activeSelf()) return static_cast<int>(i);
        }
        return -1;
    };
    const struct {
        const char* page;
        int hint;
    } cases[] = {{"MainMenu", 0}, {"MapSelection", 1}, {"ConsumablesPage", 4}, {"MainMenu", 0}};
    for (const auto& c : cases) {
        GUIPager::SetActivePage(c.page);
        Frames(2);
        EXPECT_EQ(shownHint(), c.hint) << c.page;
        if (c.hint != 1) continue;
        ASSERT_TRUE(step->arrowClone) << "the arrow over the map list";
        const auto selection = scene->Resolve<MapSelection>();
        ASSERT_GE(selection->MapSelectors().size(), 2u);
        EXPECT_EQ(step->arrowClone->transform()->parent(), selection->MapSelectors()[1]->UiItem()->transform());
    }
    GameData::allMapsDic.clear();
    GameData::availableMapsDic.clear();
}

}  // namespace
