/*
 * Runs avatar widgets and direct registry requests against a local server, and checks how pictures
 * are downloaded, shared and placed in one atlas. A request names a network and a uid; the
 * registry answers through a callback with a success flag and a record, whose index is the
 * picture's atlas cell. Answers to new downloads arrive while Pump runs, so tests queue their
 * requests first and pump until the result shows. The server counts downloads, which is how
 * sharing and reuse are proved.
 */
#include "src/social/avatars/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/web/web_service.h"
#include "src/social/avatar.h"
#include "src/social/avatars/sprite_avatar.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/avatar_routes.h"

namespace {

using SocialNetworks::Avatars::IAvatarRecord;
using SocialNetworks::Avatars::Registry;

// Gives the encoded PNG bytes as a string, the form in which SetPicture takes a file.
std::string Picture(int width, int height, engine::Color32 colour) {
    engine::Texture2D texture(width, height, engine::TextureFormat::RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, colour);
    }
    const std::vector<uint8_t> png = texture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// Pixels that do not compress: a small picture whose file is over the answer limit.
std::string Noise(int edge) {
    engine::Texture2D texture(edge, edge, engine::TextureFormat::RGBA32);
    // The fixed seed gives the same picture, and so the same file size, on each run.
    unsigned state = 12345;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            // Unsigned overflow wraps, so the sequence is well defined. The channels are taken
            // from bit 8 upward because the lowest bits of such a generator repeat after very few
            // steps.
            state = state * 1103515245u + 12345u;
            texture.SetPixel(x, y, engine::Color32(state >> 24, state >> 16, state >> 8, 255));
        }
    }
    const std::vector<uint8_t> png = texture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

class AvatarsRegistryTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        StartServer(true);
        // The client has to know the certificate file of the server just started before a widget
        // makes its first request.
        web::WebService::SetCaFile(server->caFile().string());
    }
    void TearDown() override {
        ServerTest::TearDown();
        // The path is static state of the web service, so it is reset for tests that do not use
        // this server.
        web::WebService::SetCaFile("");
    }

    // Builds a widget with both of its sprites and starts its download. The sprites are set before
    // Init and DownloadAvatar, which work on them. It returns without pumping, so a picture that
    // is not loaded yet is still missing here.
    Avatar* Widget(const std::string& uid) {
        Avatar* avatar = engine::GameObject::Create("Avatar")->AddComponent<Avatar>();
        avatar->unknownAvatarSprite = engine::GameObject::Create("Unknown")->AddComponent<ui::Sprite>();
        avatar->avatarTexture = engine::GameObject::Create("Picture")->AddComponent<ui::Sprite>();
        avatar->Init(KR::Models::Player(SocialPlatform::Vkontakte, uid));
        avatar->DownloadAvatar(0.0f, {});
        return avatar;
    }
    // Having a record is not enough: the picture must be visible and the placeholder hidden.
    static bool Shown(const Avatar* avatar) {
        return avatar->Picture() && avatar->avatarTexture->gameObject()->activeSelf() &&
               !avatar->unknownAvatarSprite->gameObject()->activeSelf();
    }
    devserver::AvatarRoutes& avatars() { return server->avatars(); }
};

TEST_F(AvatarsRegistryTest, WidgetsOfOnePlayerShareOneDownloadAndCellsAreTakenFromTheLast) {
    avatars().SetPicture("vk", "1", Picture(100, 80, engine::Color32(255, 0, 0, 255)));
    avatars().SetPicture("vk", "2", Picture(50, 50, engine::Color32(0, 0, 255, 255)));
    // All three ask before the first Pump, so the later two meet a download that is still pending.
    Avatar* first[] = {Widget("1"), Widget("1"), Widget("1")};
    ASSERT_TRUE(Pump([&] { return Shown(first[0]) && Shown(first[1]) && Shown(first[2]); }));
    EXPECT_EQ(avatars().Downloads("vk", "1"), 1);
    // The widgets hold the very same record, not equal copies.
    EXPECT_EQ(first[0]->Picture(), first[2]->Picture());
    // Cells are handed out from the end: the first player gets 99 and the next one 98. The sprite
    // name counts from one, so column 9, row 9 is "10_10".
    EXPECT_EQ(first[0]->Picture()->Index(), 99);
    EXPECT_EQ(first[0]->avatarTexture->CurrentSprite()->name, "10_10");

    // A fourth widget is answered at once from the loaded cell.
    Avatar* fourth = Widget("1");
    EXPECT_TRUE(Shown(fourth));

    Avatar* second = Widget("2");
    ASSERT_TRUE(Pump([&] { return Shown(second); }));
    EXPECT_EQ(second->Picture()->Index(), 98);

    // Cell 99 is column 9, row 9: the bottom-right corner, the 100x80 red picture stored at 50x50.
    const Registry& registry = *Registry::Instance();
    const engine::Texture2D& atlas = *registry.Atlas();
    // A cell is 50 pixels wide and high, and y grows upward. Cell 99 covers x 450 to 499 and y 12
    // to 61, so these two checks are its opposite corners.
    EXPECT_EQ(atlas.GetPixel(450, 12), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(atlas.GetPixel(499, 61), engine::Color32(255, 0, 0, 255));
    // One pixel to the left lies in a neighbouring cell that is still unused and black.
    EXPECT_EQ(atlas.GetPixel(449, 12), engine::Color32(0, 0, 0, 255));
    // Indices run down the columns: 98 = 9 * 10 + 8 is column 9, row 8, which starts at y 62.
    EXPECT_EQ(atlas.GetPixel(450, 62), engine::Color32(0, 0, 255, 255));  // cell 98, one row up
    EXPECT_EQ(registry.Cells()[99].uid, "1");
    EXPECT_TRUE(registry.Cells()[99].loaded);

    // Once every holder is gone the cell keeps its picture for the next request.
    for (Avatar* widget : {first[0], first[1], first[2], fourth}) engine::Object::DestroyImmediate(widget->gameObject());
    Avatar* again = Widget("1");
    // Shown without a Pump in between, so the answer came during the request itself.
    EXPECT_TRUE(Shown(again));
    EXPECT_EQ(avatars().Downloads("vk", "1"), 1);
}

TEST_F(AvatarsRegistryTest, AFailedDownloadKeepsThePlaceholderAndFreesTheCellsIdentity) {
    const std::string big = Noise(300);
    // Guards the case itself: a file under the limit would no longer test the size check.
    ASSERT_GT(big.size(), SocialNetworks::Avatars::DownloadTask::kMaxAnswerBytes);
    avatars().SetPicture("vk", "big", big);
    avatars().SetPicture("vk", "wide", Picture(1025, 2, engine::Color32(1, 2, 3, 255)));
    avatars().SetPicture("vk", "junk", "not a picture at all");
    avatars().SetAddress("vk", "empty", "");
    // This address and the empty one are given out by the server in place of a picture's own
    // address, and neither may lead to a shown picture. The uid "unknown" below is never
    // registered at all.
    avatars().SetAddress("vk", "plain", "http://localhost:1/picture.png");
    const char* uids[] = {"big", "wide", "junk", "empty", "plain", "unknown"};
    for (const char* uid : uids) {
        Avatar* avatar = Widget(uid);
        std::vector<bool> answers;
        // A second request for the same uid, made after the widget's. Its callback tells when the
        // failure has been delivered, and the answer must be a single false.
        Registry::Instance()->GetAvatar(SocialPlatform::Vkontakte, uid,
                                        [&](bool success, std::shared_ptr<IAvatarRecord>) { answers.push_back(success); });
        ASSERT_TRUE(Pump([&] { return !answers.empty(); })) << uid;
        EXPECT_EQ(answers, std::vector<bool>{false}) << uid;
        EXPECT_FALSE(avatar->Picture()) << uid;
        EXPECT_TRUE(avatar->unknownAvatarSprite->gameObject()->activeSelf()) << uid;
        // A failed picture must not leave its uid on a cell, or the cell would stay tied to a
        // player it has no picture for.
        for (const auto& cell : Registry::Instance()->Cells()) EXPECT_NE(cell.uid, uid) << uid;
    }
    // The widget and the direct call both asked for this one, yet it was downloaded once: a
    // failure is shared like a success and not retried for the second asker.
    EXPECT_EQ(avatars().Downloads("vk", "wide"), 1);
}

TEST_F(AvatarsRegistryTest, AUidIsOnePathSegmentOfTheAddress) {
    avatars().SetPicture("vk", "../x", Picture(50, 50, engine::Color32(0, 255, 0, 255)));
    // Put into the address as it is, the slash would split this uid in two and the dots would
    // climb one level. The server reading back "../x" whole shows that it was escaped.
    Avatar* avatar = Widget("../x");
    ASSERT_TRUE(Pump([&] { return Shown(avatar); }));
    EXPECT_EQ(avatars().AddressRequests(), std::vector<std::string>{"../x"});
}

TEST_F(AvatarsRegistryTest, ACallbackThatThrowsCostsTheOthersNothing) {
    avatars().SetPicture("vk", "3", Picture(50, 50, engine::Color32(0, 255, 0, 255)));
    std::vector<int> called;
    Registry& registry = *Registry::Instance();
    registry.GetAvatar(SocialPlatform::Vkontakte, "3", [&](bool, std::shared_ptr<IAvatarRecord>) { called.push_back(1); });
    // The middle one of three waiting callbacks throws, so the test covers both the one before it
    // and the one after it.
    registry.GetAvatar(SocialPlatform::Vkontakte, "3", [&](bool, std::shared_ptr<IAvatarRecord>) {
        called.push_back(2);
        throw std::runtime_error("holder gone");
    });
    std::shared_ptr<IAvatarRecord> kept;
    registry.GetAvatar(SocialPlatform::Vkontakte, "3", [&](bool success, std::shared_ptr<IAvatarRecord> record) {
        called.push_back(3);
        // Keeps the shared record beyond the callback, so its uid can be read after the registry
        // has finished answering.
        if (success) kept = record;
    });
    ASSERT_TRUE(Pump([&] { return called.size() == 3; }));
    EXPECT_EQ(called, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Uid(), "3");
}

// The single-sprite avatar loads its stored identity when it starts, adds the sprite it lacks and
// loads nothing for an undefined network or an empty uid.
TEST_F(AvatarsRegistryTest, ASpriteAvatarShowsItsStoredIdentityOnASpriteItAddsWhenMissing) {
    avatars().SetPicture("vk", "5", Picture(50, 50, engine::Color32(0, 255, 0, 255)));
    using SocialNetworks::Avatars::SpriteAvatar;
    engine::GameObject* object = engine::GameObject::Create("SpriteAvatar");
    // An inactive object does not start its components, which leaves time to set the network and
    // uid. Activating it then starts the load with both in place.
    object->SetActive(false);
    auto* avatar = object->AddComponent<SpriteAvatar>();
    avatar->platform = SocialPlatform::Vkontakte;
    avatar->uid = "5";
    object->SetActive(true);
    ASSERT_TRUE(Pump([&] { return avatar->Picture() != nullptr; }));
    const auto* sprite = object->GetComponent<ui::BaseSprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "SpriteAvatar - Missing sprite object. Creating."));
    EXPECT_EQ(sprite->Collection(), Registry::Instance()->Collection());
    // The sprite that was added draws from the registry's collection, and its id is simply the
    // cell index of the record.
    EXPECT_EQ(sprite->spriteId(), avatar->Picture()->Index());
    EXPECT_EQ(avatar->Picture()->Uid(), "5");

    for (const auto& [platform, uid] : {std::pair{SocialPlatform::Undefined, std::string("5")}, std::pair{SocialPlatform::Vkontakte, std::string()}}) {
        auto* other = engine::GameObject::Create("Other")->AddComponent<SpriteAvatar>();
        other->LoadAvatar(platform, uid);
        // The condition is never true, so this just gives a wrong download time to show itself.
        Pump([] { return false; }, 20);
        EXPECT_EQ(other->Picture(), nullptr);
        // The identity is refused before the missing sprite would be added, so the object stays as
        // it was.
        EXPECT_EQ(other->gameObject()->GetComponent<ui::BaseSprite>(), nullptr);
    }
    EXPECT_EQ(avatars().Downloads("vk", "5"), 1);
}

}  // namespace
