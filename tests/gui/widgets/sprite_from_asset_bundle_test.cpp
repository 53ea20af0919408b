/*
 * Checks how a picture widget loads a texture from a bundle asynchronously and puts it on a
 * sprite, across activation, deactivation, overlapping loads and destruction. The fake bundle
 * source records each request and delivers a texture after a set number of frames; the texture's
 * width then identifies it on the sprite. The fixture leaves the object inactive, so a test can
 * set names and flags before activation, which itself loads the widget's own texture when it has a
 * name.
 */
#include "src/gui/widgets/sprite_from_asset_bundle.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/texture_bundles.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Bundles whose textures arrive after a chosen number of frames; a width tells them apart.
class Bundles : public TextureBundles {
public:
    struct Texture {
        int width = 0;
        int frames = 0;
    };
    // The strings are taken by value so that they live in the coroutine and outlast its waits. A
    // request is recorded before the lookup, so unknown names count too; they yield null without
    // waiting.
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string bundle, std::string name) override {
        requests.push_back(bundle + ":" + name);
        const auto found = textures.find(name);
        if (found == textures.end()) co_return nullptr;
        // The iterator is held across the waits. Adding other entries to a std::map keeps it
        // valid, erasing this entry would not. With 0 frames the coroutine never suspends here.
        for (int i = 0; i < found->second.frames; ++i) co_await engine::NextFrame{};
        auto texture = std::make_shared<engine::Texture2D>();
        texture->SetName(name);
        texture->width = found->second.width;
        texture->height = 10;
        co_return texture;
    }

    std::map<std::string, Texture> textures;
    std::vector<std::string> requests;
};

class SpriteFromAssetBundleTest : public kr_test::EngineTest {
protected:
    SpriteFromAssetBundleTest() {
        UpwardLink<TextureBundles>::Install(&bundles);
        engine::GameObject* object = engine::GameObject::Create("Offer");
        object->SetActive(false);
        engine::GameObject* spriteObject = engine::GameObject::Create("sprite");
        // The frame is built by SpriteFromTexture on the same child object that carries the
        // sprite, so switching that child switches the picture.
        spriteObject->transform()->SetParent(object->transform(), false);
        sprite = spriteObject->AddComponent<ui::Sprite>();
        picture = object->AddComponent<SpriteFromAssetBundle>();
        picture->sprFromTex = spriteObject->AddComponent<ui::SpriteFromTexture>();
        picture->assetBundleName = "offers";
    }
    ~SpriteFromAssetBundleTest() override {
        UpwardLink<TextureBundles>::Install(nullptr);
        // The platform is static and outlives the fixture; a value set by one test would otherwise
        // change the bundle names in the next.
        ui::UICamera::SetCurrentPlatform("");
    }

    float Shown() const {
        const ui::SpriteDefinition* frame = sprite->CurrentSprite();
        return frame != nullptr ? frame->untrimmedSize.x : 0.0f;
    }

    Bundles bundles;
    ui::Sprite* sprite = nullptr;
    SpriteFromAssetBundle* picture = nullptr;
};

TEST_F(SpriteFromAssetBundleTest, TheBundleFollowsTheTextureResolution) {
    bundles.textures["Offer"] = {6, 0};
    picture->gameObject()->SetActive(true);
    ui::UICamera::SetCurrentPlatform("2x");
    picture->SetTexture("Offer");
    engine::Screen::SetResolution(960, 640, false);  // the automatic choice of a small screen
    ui::UICamera::SetCurrentPlatform("");
    picture->SetTexture("Offer");
    picture->useQualityDependentTextures = false;
    picture->SetTexture("Offer");
    // The resolution becomes a folder below the bundle name, and is left out when the textures do
    // not depend on quality. Setting the same name again still sends a new request.
    EXPECT_EQ(bundles.requests, (std::vector<std::string>{"offers/2x:Offer", "offers/1x:Offer", "offers:Offer"}));
    EXPECT_FLOAT_EQ(Shown(), 6.0f);
    EXPECT_TRUE(picture->isTextureLoaded);
}

TEST_F(SpriteFromAssetBundleTest, ActivationLoadsItsOwnTextureOnceAndShowsIt) {
    bundles.textures["Offer"] = {6, 2};
    picture->texName = "Offer";
    picture->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
    // Two frames of waiting plus one to spare; before them the sprite has no frame and Shown reads
    // 0.
    Frames(3);
    EXPECT_FLOAT_EQ(Shown(), 6.0f);
    EXPECT_TRUE(picture->sprFromTex->gameObject()->activeSelf());
    picture->gameObject()->SetActive(false);
    picture->gameObject()->SetActive(true);
    EXPECT_EQ(bundles.requests.size(), 1u);  // kept without unloadOnDisable
}

TEST_F(SpriteFromAssetBundleTest, UnloadOnDisablePutsThePlaceholderBackAndLoadsAgain) {
    bundles.textures["Offer"] = {6, 0};
    picture->texName = "Offer";
    picture->unloadOnDisable = true;
    picture->gameObject()->SetActive(true);
    // The texture arrived during activation, since it waits 0 frames, so there is something to
    // unload here.
    picture->gameObject()->SetActive(false);
    EXPECT_FALSE(picture->isTextureLoaded);
    EXPECT_FALSE(picture->sprFromTex->gameObject()->activeSelf());
    EXPECT_NE(Shown(), 6.0f);
    picture->gameObject()->SetActive(true);
    // The second request shows that the texture was really let go, not just hidden.
    EXPECT_EQ(bundles.requests.size(), 2u);
    EXPECT_FLOAT_EQ(Shown(), 6.0f);
}

TEST_F(SpriteFromAssetBundleTest, TheNewestOfOverlappingLoadsWins) {
    bundles.textures["Old"] = {1, 3};
    bundles.textures["New"] = {2, 1};
    picture->gameObject()->SetActive(true);
    // New arrives after one frame and Old after three, so the outdated result comes in last. It
    // must be dropped on arrival, or it would replace the width 2 by 1.
    picture->SetTexture("Old");
    picture->SetTexture("New");
    Frames(5);
    EXPECT_FLOAT_EQ(Shown(), 2.0f);
    EXPECT_EQ(picture->texName, "New");
}

TEST_F(SpriteFromAssetBundleTest, ALoadEndingWhileInactiveIsHeldNotShown) {
    bundles.textures["Offer"] = {6, 2};
    picture->gameObject()->SetActive(true);
    picture->SetTexture("Offer");
    // Deactivation does not stop the load. Its result is kept while the object is off, and the
    // next activation puts it on the sprite at once, with no frame in between.
    picture->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_TRUE(picture->isTextureLoaded);
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
    picture->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Shown(), 6.0f);
}

TEST_F(SpriteFromAssetBundleTest, AMissingTextureOrADestroyedComponentChangesNothing) {
    bundles.textures["Offer"] = {6, 2};
    picture->gameObject()->SetActive(true);
    picture->SetTexture("Nope");
    EXPECT_FALSE(picture->isTextureLoaded);
    picture->SetTexture("Offer");
    // The load is still waiting when its component goes away; the frames let it finish, and it
    // must not touch the destroyed object. The two requests are Nope and Offer, with no retry.
    engine::Object::Destroy(picture->gameObject());
    Frames(3);
    EXPECT_EQ(bundles.requests.size(), 2u);
}

}  // namespace
