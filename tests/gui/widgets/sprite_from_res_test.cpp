/*
 * Checks how a picture widget turns a name into a resource path and shows the result: the path
 * depends on the current title, the resolution and a shared folder, and the name itself may be
 * swapped by title, label or language. The fixture writes small asset files below a test resource
 * root and gives each picture its own width, so the width on the sprite tells which file was
 * loaded. Files, title, language and label have to be set before SetTexture, which looks them up
 * during the call.
 */
#include "src/gui/widgets/sprite_from_res.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/camera_anchor.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Pictures whose width tells where they came from.
class SpriteFromResTest : public kr_test::EngineTest {
protected:
    SpriteFromResTest() {
        engine::Resources::SetRoot(dataDir / "resources");
        // Deactivation shows this picture as the placeholder; its width 4 sets it apart from the
        // pictures the tests write.
        Picture("Common/Textures/white", 4);
        // Fixes the resolution folder to 2x, so the paths do not depend on the screen the tests
        // run on.
        ui::UICamera::SetCurrentPlatform("2x");
        engine::GameObject* object = engine::GameObject::Create("Picture");
        object->SetActive(false);
        engine::GameObject* spriteObject = engine::GameObject::Create("sprite");
        spriteObject->transform()->SetParent(object->transform(), false);
        sprite = spriteObject->AddComponent<ui::SlicedSprite>();
        picture = object->AddComponent<SpriteFromRes>();
        picture->sprFromTex = spriteObject->AddComponent<ui::SpriteFromTexture>();
    }
    ~SpriteFromResTest() override { ui::UICamera::SetCurrentPlatform(""); }

    void Picture(const std::string& path, int width) {
        const std::filesystem::path file = dataDir / "resources" / (path + ".asset.json");
        std::filesystem::create_directories(file.parent_path());
        // Doubled braces print as single ones; {0} is the width. The temporary stream closes at
        // the end of the statement, so the file is complete before anything loads it. Writing the
        // same path again replaces the file.
        std::ofstream(file) << fmt::format(R"({{"type": "Texture2D", "fields": {{"width": {0}, "height": 10}}}})", width);
    }
    // The width of the picture the sprite shows; 0 for none.
    float Shown() const {
        const ui::SpriteDefinition* frame = sprite->CurrentSprite();
        return frame != nullptr ? frame->untrimmedSize.x : 0.0f;
    }

    ui::SlicedSprite* sprite = nullptr;
    SpriteFromRes* picture = nullptr;
};

TEST_F(SpriteFromResTest, ThePathFollowsTheTitleTheResolutionAndTheCommonFolder) {
    Picture("Ugrastan/Textures/2x/VehicleOfferBG", 1);
    Picture("Ugrastan/Textures/VehicleOfferBG", 2);
    Picture("Common/Textures/2x/VehicleOfferBG", 3);
    Picture("Common/Textures/VehicleOfferBG", 5);
    struct Case {
        bool crossProject;
        bool qualityDependent;
        float width;
    };
    // All four files exist, so a wrong path shows up as another width and not as a failed load.
    // Width 4 is left out because it belongs to the placeholder.
    const Case cases[] = {{false, true, 1}, {false, false, 2}, {true, true, 3}, {true, false, 5}};
    picture->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("cross-project {0}, by resolution {1}", c.crossProject, c.qualityDependent));
        picture->isCrossProjectTexture = c.crossProject;
        picture->useQualityDependentTextures = c.qualityDependent;
        picture->SetTexture("VehicleOfferBG");
        EXPECT_FLOAT_EQ(Shown(), c.width);
    }
}

TEST_F(SpriteFromResTest, AMissingPictureIsLoggedAndTheSpriteStays) {
    Picture("Ugrastan/Textures/2x/Shown", 7);
    picture->gameObject()->SetActive(true);
    picture->SetTexture("Shown");
    // The failed load leaves the sprite on the earlier picture, yet texName already holds the new
    // name.
    picture->SetTexture("Nope");
    EXPECT_FLOAT_EQ(Shown(), 7.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpriteFromRes. Cant find texture Assets/Resources/Ugrastan/Textures/2x/Nope"));
    picture->SetTexture("");
    EXPECT_EQ(picture->texName, "Nope");  // named before the load, kept by an empty name
}

// Only Zundrak and Vyndral swap the offer pictures for the one their label names.
TEST_F(SpriteFromResTest, TheOfferPicturesTakeTheLabelsNameUnlessItIsInfoInZundrakAndVyndral) {
    struct Case {
        Game title;
        const char* folder;
        const char* name;
        const char* label;
        float shown;
    };
    // Width 1 is the picture asked for, width 2 the one named by the label. The label wins for
    // both offer names in Zundrak and Vyndral; the text "info" is no picture name and keeps the
    // one asked for, as do the Ugrastan rows whatever the label says.
    const Case cases[] = {{Game::Vyndral, "Vyndral", "VehicleOfferBG", "TankOfferBG", 2},
                          {Game::Zundrak, "Zundrak", "VehicleKitDetails", "TankOfferBG", 2},
                          {Game::Vyndral, "Vyndral", "VehicleOfferBG", "info", 1},
                          {Game::Ugrastan, "Ugrastan", "VehicleOfferBG", "TankOfferBG", 1},
                          {Game::Ugrastan, "Ugrastan", "VehicleKitDetails", "TankOfferBG", 1}};
    picture->sprName = picture->gameObject()->AddComponent<ui::TextMesh>();
    picture->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{0} {1} labelled {2}", c.folder, c.name, c.label));
        // The title comes first, since it decides both the folder searched and whether the label
        // counts; the label must also be set before the call that reads it.
        GameData::SetCurrentGame(c.title);
        Picture(fmt::format("{0}/Textures/2x/{1}", c.folder, c.name), 1);
        Picture(fmt::format("{0}/Textures/2x/TankOfferBG", c.folder), 2);
        picture->sprName->SetText(c.label);
        picture->SetTexture(c.name);
        EXPECT_FLOAT_EQ(Shown(), c.shown);
    }
}

TEST_F(SpriteFromResTest, ActivationLoadsAndDeactivationPutsThePlaceholderBack) {
    Picture("Ugrastan/Textures/2x/Offer", 9);
    picture->texName = "Offer";
    picture->SetTexture("Offer");  // inactive: held, not built
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
    picture->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Shown(), 9.0f);
    EXPECT_TRUE(picture->sprFromTex->gameObject()->activeSelf());
    picture->gameObject()->SetActive(false);
    // The width 4 shows that the frame itself was exchanged for the placeholder, besides the child
    // being switched off.
    EXPECT_FLOAT_EQ(Shown(), 4.0f);
    EXPECT_FALSE(picture->sprFromTex->gameObject()->activeSelf());
}

TEST_F(SpriteFromResTest, OnlySlicedSpritesTakeDimensions) {
    Picture("Ugrastan/Textures/2x/Offer", 9);
    picture->gameObject()->SetActive(true);
    picture->SetTexture("Offer", 300.0f, 200.0f);
    EXPECT_EQ(sprite->dimensions, engine::Vector2(300.0f, 200.0f));
    auto* plain = engine::GameObject::Create("plain")->AddComponent<ui::Sprite>();
    // From here the widget works on the plain sprite. The new dimensions must neither change its
    // bounds nor reach the sliced sprite it had before.
    picture->SetSprite(plain);
    const engine::Bounds before = plain->GetBounds();
    picture->SetTextureDimensions(10.0f, 10.0f);
    EXPECT_EQ(plain->GetBounds(), before);
    EXPECT_EQ(sprite->dimensions, engine::Vector2(300.0f, 200.0f));
}

TEST_F(SpriteFromResTest, TheTutorFollowsTheLanguageOnTheTitlesThatHaveOne) {
    Picture("Ugrastan/Textures/2x/tutorCharacterMan_battle", 1);
    Picture("Ugrastan/Textures/2x/tutorCharacter", 2);
    picture->gameObject()->SetActive(true);
    ProfileInfo::languageIndex = 2;  // English
    // English with true takes the man's battle picture, Russian with false the plain
    // tutorCharacter.
    picture->SetupCharacterTexture(true);
    EXPECT_FLOAT_EQ(Shown(), 1.0f);
    ProfileInfo::languageIndex = 1;  // Russian
    picture->SetupCharacterTexture(false);
    EXPECT_FLOAT_EQ(Shown(), 2.0f);
    GameData::SetCurrentGame(Game::Zundrak);
    // In this title the call does nothing. Since a name is stored even when its load fails, the
    // unchanged texName shows that no load was tried.
    picture->SetupCharacterTexture(true);
    EXPECT_FLOAT_EQ(Shown(), 2.0f);
    EXPECT_EQ(picture->texName, "tutorCharacter");
}

TEST_F(SpriteFromResTest, TheZundrakAndVyndralPicturesOfTheTutorSwapWithTheLanguage) {
    struct Case {
        Game title;
        std::int32_t language;
        const char* asked;
        const char* named;
    };
    // Russian (1) turns the man into the lady and English (2) the lady into the man, under either
    // pair of names. A name that already fits the language, one outside the pairs, and the
    // Ugrastan row stay as asked.
    const Case cases[] = {
        {Game::Zundrak, 1, "Man", "Lady"},
        {Game::Vyndral, 1, "tutorCharacterMan", "tutorCharacter"},
        {Game::Zundrak, 2, "Lady", "Man"},
        {Game::Vyndral, 2, "tutorCharacter", "tutorCharacterMan"},
        {Game::Zundrak, 1, "Lady", "Lady"},
        {Game::Vyndral, 2, "Woman", "Woman"},
        {Game::Ugrastan, 1, "Man", "Man"},
    };
    for (const Case& c : cases) {
        GameData::SetCurrentGame(c.title);
        ProfileInfo::languageIndex = c.language;
        // No pictures are written for these names and the object stays inactive; the stored name
        // is enough, because it is settled before the load.
        picture->SetTexture(c.asked);
        EXPECT_EQ(picture->texName, c.named) << c.asked << " in language " << c.language;
    }
}

TEST_F(SpriteFromResTest, TheFirstLoadGivesAnAnchorWithoutACameraTheScenesInterfaceCamera) {
    struct Scene : GameStateLookup {
        ui::UICamera* SpriteGuiCamera() const override { return camera; }
        ui::UICamera* camera = nullptr;
    } scene;
    // The anchor is created without a camera of its own, so the one it ends up with can come only
    // from this scene.
    scene.camera = engine::GameObject::Create("GuiCamera")->AddComponent<ui::UICamera>();
    UpwardLink<GameStateLookup>::Install(&scene);
    Picture("Ugrastan/Textures/2x/Offer", 9);
    picture->controlledAnchor = engine::GameObject::Create("anchor")->AddComponent<ui::CameraAnchor>();
    // The object has not been activated: the first load alone finds the sprite and sets up the
    // anchor.
    picture->SetTexture("Offer");
    EXPECT_EQ(picture->controlledAnchor->AnchorCamera(), scene.camera);
    EXPECT_EQ(picture->Sprite(), sprite);
    // The scene is a local variable, so the link is cleared before it goes out of scope. The
    // checks above are EXPECTs, which do not leave the function on failure, so this line is still
    // reached.
    UpwardLink<GameStateLookup>::Install(nullptr);
}

}  // namespace
