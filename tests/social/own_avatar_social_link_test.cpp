/*
 * Checks which player the own-avatar view binds to its avatar widget as social services log in and
 * out. The fixture installs the link, gives the hub an OK and a VK fake, and points ShowAvatar at
 * the object that carries the Avatar. A test sets a fake's loggedIn flag, then runs a frame or
 * raises the hub's own event, and reads the bound player, the requested picture and the
 * placeholder from the widget. The flag has to be set before that frame or event, because that is
 * when the binding is made.
 */
#include "src/social/own_avatar_social_link.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/show_avatar.h"
#include "src/social/avatar.h"
#include "src/social/social_settings.h"
#include "tests/social/fake_social_service.h"
#include "tests/testing/engine_fixture.h"

namespace {

using FakeService = kr_test::FakeSocialService;

// The hub with an OK and a VK service, the own-avatar view and its widget with a placeholder.
class OwnAvatarTest : public kr_test::EngineTest {
protected:
    OwnAvatarTest() {
        // Installed before the view is created and cleared in the destructor, since the link is a
        // member and must not be reached after the fixture is gone.
        UpwardLink<OwnAvatarLink>::Install(&link);
        ProfileInfo::profileId = 51234;
        hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
        ok = Add(SocialPlatform::Odnoklassniki, "ok-1");
        vk = Add(SocialPlatform::Vkontakte, "vk-2");
        engine::GameObject* widgetObject = engine::GameObject::Create("Avatar");
        avatar = widgetObject->AddComponent<Avatar>();
        avatar->unknownAvatarSprite = engine::GameObject::Create("Unknown")->AddComponent<ui::Sprite>();
        avatar->avatarTexture = engine::GameObject::Create("Picture")->AddComponent<ui::Sprite>();
        view = engine::GameObject::Create("Own")->AddComponent<ShowAvatar>();
        view->avatar = widgetObject;
    }
    ~OwnAvatarTest() override { UpwardLink<OwnAvatarLink>::Install(nullptr); }
    FakeService* Add(SocialPlatform platform, const char* uid) {
        auto service = std::make_unique<FakeService>(platform, uid);
        // The hub takes ownership, so the plain pointer is kept before the move for the test to
        // change the fake's state.
        FakeService* kept = service.get();
        hub->AddService(std::move(service));
        return kept;
    }
    bool PlaceholderShown() const { return avatar->unknownAvatarSprite->gameObject()->activeSelf(); }

    OwnAvatarSocialLink link;
    SocialSettings* hub = nullptr;
    FakeService* ok = nullptr;
    FakeService* vk = nullptr;
    Avatar* avatar = nullptr;
    ShowAvatar* view = nullptr;
};

TEST_F(OwnAvatarTest, TheFirstLoggedInServiceInTheHubsOrderNamesThePlayer) {
    // VK is set first on purpose: OK was added to the hub first, so "ok-1" shows that the hub's
    // order decides and not the order of the logins.
    vk->loggedIn = true;
    ok->loggedIn = true;
    Frames(1);
    ASSERT_TRUE(avatar->BoundPlayer());
    const KR::Models::Player& player = *avatar->BoundPlayer();
    // The id and nickname come from the local profile, the platform and uid from the service.
    EXPECT_EQ(player.Id(), 51234);
    EXPECT_EQ(player.NickName(), ProfileInfo::PlayerName());
    ASSERT_TRUE(player.Social());
    EXPECT_EQ(player.Social()->Platform, SocialPlatform::Odnoklassniki);
    EXPECT_EQ(player.Social()->Uid, "ok-1");
    ASSERT_TRUE(avatar->RequestedPicture());
    EXPECT_EQ(avatar->RequestedPicture()->Uid, "ok-1");
    EXPECT_FALSE(avatar->avatarTexture->gameObject()->activeSelf());
    EXPECT_TRUE(PlaceholderShown());  // until the picture arrives
}

TEST_F(OwnAvatarTest, LogoutShowsThePlaceholderAndALoginBindsAnew) {
    vk->loggedIn = true;
    Frames(1);
    EXPECT_EQ(avatar->RequestedPicture()->Uid, "vk-2");
    vk->loggedIn = false;
    // Hidden first, so a placeholder seen afterwards was brought up by the logout event and is not
    // left over.
    avatar->Hide();
    hub->LogoutSucceed.Invoke();
    EXPECT_TRUE(PlaceholderShown());
    ok->loggedIn = true;
    hub->LoginSucceed.Invoke();
    EXPECT_EQ(avatar->RequestedPicture()->Uid, "ok-1");
}

TEST_F(OwnAvatarTest, NobodyLoggedInShowsThePlaceholder) {
    avatar->Hide();
    Frames(1);
    EXPECT_FALSE(avatar->BoundPlayer());
    EXPECT_TRUE(PlaceholderShown());
}

}  // namespace
