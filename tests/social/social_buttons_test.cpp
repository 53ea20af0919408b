// The social button's logo, the social login button's visibility, and the VK invitation list:
// its refill, its layout and the messages for VK's invitation errors.
#include "src/social/social_button.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/vk_wrapper.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/engine/resources.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/pages/message_box.h"
#include "src/social/callback_processor.h"
#include "src/social/friend_invite_list_controller.h"
#include "src/social/social_login_button.h"
#include "src/social/social_settings.h"
#include "src/social/vk/vk_sdk.h"
#include "tests/social/fake_social_service.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::FakeSocialService;

// The first fixture gives a hub two fake services that are already initialised, and its tests
// drive logins through them to see how the buttons react. The second puts a fake VK wrapper in
// place of the SDK: a row sends its invitation there, the test fails the request with a chosen
// code, and the outcome is read from the log. In both, a frame is run after components are
// created, so that they have started before a test acts on them.
class SocialButtonsTest : public kr_test::EngineTest {
protected:
    SocialButtonsTest() {
        hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
        for (const auto platform : {SocialPlatform::Vkontakte, SocialPlatform::Facebook}) {
            auto added = std::make_unique<FakeSocialService>(platform, "u");
            // This is set before the hub receives the service, so the service counts as ready
            // without ever reporting it.
            added->initialized = true;
            // The pointer is taken before the move, because the hub owns the service afterwards;
            // the vector only borrows it.
            services.push_back(added.get());
            hub->AddService(std::move(added));
        }
        hub->gameObject()->AddComponent<CallbackProcessor>();
        Frames(1);
    }
    template <class Button = SocialButton>
    Button* MakeButton() {
        auto* button = engine::GameObject::Create("SocialButton")->AddComponent<Button>();
        auto* logo = engine::GameObject::Create("Logo")->AddComponent<ui::Sprite>();
        auto atlas = std::make_shared<ui::SpriteCollection>();
        // The logo starts on the VK picture and the atlas holds all three, so a test that finds
        // the undefined one knows that the button chose it and that VK's own was available.
        for (const char* name : {"socialButton_undefined", "socialButton_facebook", "socialButton_vkontakte"})
            atlas->Add(name, {10, 10, 0});
        logo->SetSprite(atlas, "socialButton_vkontakte");
        button->socialNetworkLogo = logo;
        Frames(1);
        return button;
    }

    SocialSettings* hub = nullptr;
    std::vector<FakeSocialService*> services;
};

TEST_F(SocialButtonsTest, TheLogoFollowsTheLoginAndVkShowsTheNeutralOne) {
    const SocialButton* buttons[] = {MakeButton(), MakeButton<FriendInviteSocialButton>()};
    // The first service is VK and the second Facebook, in the order the constructor added them.
    services[0]->ReportLogin();
    for (const SocialButton* button : buttons)
        EXPECT_EQ(button->socialNetworkLogo->CurrentSprite()->name, "socialButton_undefined");
    services[1]->ReportLogin();
    for (const SocialButton* button : buttons)
        EXPECT_EQ(button->socialNetworkLogo->CurrentSprite()->name, "socialButton_facebook");
}

TEST_F(SocialButtonsTest, NobodyLoggedInOutsideTheHangarSwitchesTheButtonOff) {
    SocialButton* button = MakeButton();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(SocialButtonsTest, TheLoginButtonHidesWhileLoggedInAndReturnsAtLogout) {
    auto* button = engine::GameObject::Create("Login")->AddComponent<SocialLoginButton>();
    Frames(1);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    services[1]->ReportLogin();
    // No frame runs between the report and the check, so the button has to react inside the event.
    // It must also keep listening while its object is inactive, or the logout below could not
    // bring it back.
    EXPECT_FALSE(button->gameObject()->activeSelf());
    services[1]->ReportLogout();
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// Builds the page by hand instead of loading a scene: the list gets its scroll area, its row
// template and a start offset of 10, which is the base of the layout numbers in the tests.
class FriendInvitationTest : public kr_test::EngineTest {
protected:
    FriendInvitationTest() {
        sdk::VkWrapper::SetCurrent(&wrapper);
        engine::GameObject::Create("Queue")->AddComponent<CallbackProcessor>();
        // The root has to be set before the row template is loaded from it further down.
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        engine::GameObject* pageObject = engine::GameObject::Create("VkFriendInvitationPage");
        controller = pageObject->AddComponent<FriendInviteListController>();
        list = engine::GameObject::Create("Friends")->AddComponent<FriendToInviteList>();
        list->ScrollableArea = list->gameObject()->AddComponent<ui::ScrollableArea>();
        list->FriendTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Social/FriendToInviteRow");
        list->startOffset = 10.0f;
        controller->FriendsToInvite = list;
    }
    // The wrapper is a member registered by its address, so the registration is cleared before the
    // member is destroyed.
    ~FriendInvitationTest() override { sdk::VkWrapper::SetCurrent(nullptr); }
    static std::vector<Vkontakte::VkUser> Users(int count) {
        std::vector<Vkontakte::VkUser> users;
        // The ids start at 100, so the row at index 0 belongs to user "100"; the check of the
        // request's parameter relies on this.
        for (int i = 0; i < count; ++i) users.push_back({std::to_string(100 + i), "F", "L", ""});
        return users;
    }

    sdk::FakeVkWrapper wrapper;
    FriendInviteListController* controller = nullptr;
    FriendToInviteList* list = nullptr;
};

TEST_F(FriendInvitationTest, ARefilledListDestroysTheOldRowsAndItsLengthFollowsTheCount) {
    ASSERT_NE(list->FriendTemplate, nullptr);
    EXPECT_EQ(FriendInviteListController::Instance(), controller);
    controller->Fill(Users(3));
    ASSERT_EQ(list->Rows().size(), 3u);
    // A row takes 72 plus a gap of 8, after the offset of 10: three rows give 250 and one row
    // gives 90.
    EXPECT_FLOAT_EQ(list->ScrollableArea->ContentLength(), 10.0f + (72.0f + 8.0f) * 3);
    // Rows run downwards, so y is negative: the third row sits at -10 - 160 = -170.
    EXPECT_FLOAT_EQ(list->Rows()[2]->transform()->localPosition().y, -10.0f - 80.0f * 2);
    controller->Fill(Users(1));
    EXPECT_EQ(list->Rows().size(), 1u);
    // The children are counted as well as the rows, since an old row could have left the list and
    // still hang under the parent.
    EXPECT_EQ(list->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(list->ScrollableArea->ContentLength(), 90.0f);
    controller->Fill({});
    // An empty list keeps its start offset, so the length is 10 and not 0.
    EXPECT_FLOAT_EQ(list->ScrollableArea->ContentLength(), 10.0f);
}

TEST_F(FriendInvitationTest, VkInvitationErrorsFifteenAndNineEachShowTheirMessage) {
    controller->Fill(Users(1));
    Frames(1);
    struct Case {
        std::int32_t code;
        const char* text;
    };
    for (const Case& each : {Case{15, "vkInviteDisallowed"}, Case{9, "vkFloodControl"}}) {
        list->Rows()[0]->Invite();
        ASSERT_FALSE(wrapper.requests.empty());
        EXPECT_EQ(wrapper.requests.back().parameters[0].second, "100");
        wrapper.FailRequest(each.code);
        // The frame gives the callback queue a turn before the log is read.
        Frames(1);
        // The message's text is asked for, and the box is asked to show it.
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, std::string("'") + each.text + "'")) << each.code;
    }
    // The fixture creates no MessageBox, so each attempt to show one leaves this line in the log,
    // and counting the lines counts the attempts.
    int shown = 0;
    for (const auto& entry : log.Entries()) shown += entry.text.starts_with("Cant't show MessageBox!") ? 1 : 0;
    EXPECT_EQ(shown, 2);
    list->Rows()[0]->Invite();
    wrapper.FailRequest(3);  // a code it does not know shows nothing
    Frames(1);
    // The count starts again from zero because the log still holds the two earlier lines; a total
    // of 2 means that nothing was added.
    shown = 0;
    for (const auto& entry : log.Entries()) shown += entry.text.starts_with("Cant't show MessageBox!") ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

}  // namespace
