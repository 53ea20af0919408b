// The invitation row: its fuel bonus text, the bonus marks that follow the profile's flag while the
// row is enabled, and the click that asks the current social service to invite.
#include "src/hangar/pages/invite_item.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/server/support/server_fixture.h"

namespace {

// A logged-in network that counts its invitations.
class InvitingService : public SocialService {
public:
    bool IsLoggedIn() const override { return true; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    void InviteFriend() override { ++invites; }
    // Raises LoginSucceed with this service as its argument. SetUp calls it only after the hub has
    // taken the service and a frame has run.
    void ReportLogin() { LoginSucceed.Invoke(this); }
    int invites = 0;
};

class InviteItemTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        StartServer(false);
        ProfileInfo::LoadDefaults();
        kr_test::MarkServerDataReceived(*gameData, runtime);
        engine::GameObject::Create("Hangar")->AddComponent<HangarController>();
        ProfileInfo::isFuelForInviteAvailable = true;
        auto hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
        auto service = std::make_unique<InvitingService>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The hub owns the service from then on and vk only borrows it.
        vk = service.get();
        hub->AddService(std::move(service));
        Frames(1);
        vk->ReportLogin();

        engine::GameObject* rowObject = engine::GameObject::Create("InviteRow");
        // The row stays inactive until its text and its marks are assigned, so that it is enabled
        // for the first time with its fields filled.
        rowObject->SetActive(false);
        row = rowObject->AddComponent<InviteItem>();
        row->bonusValue = engine::GameObject::Create("bonus")->AddComponent<ui::TextMesh>();
        row->bonusObjects.push_back(bonusMark);
        rowObject->SetActive(true);
    }

    InvitingService* vk = nullptr;
    InviteItem* row = nullptr;
    // Created by the member initializer, so it already exists when SetUp pushes it into the row's
    // list.
    engine::GameObject* bonusMark = engine::GameObject::Create("bonusMark");
};

TEST_F(InviteItemTest, TheBonusMarksFollowTheFlagOnlyWhileTheRowIsEnabled) {
    EXPECT_EQ(row->bonusValue->text(), "+" + std::to_string(ProfileInfo::MaxFuel()));
    EXPECT_TRUE(bonusMark->activeSelf());
    ProfileInfo::ApplyProfileChanges({{"IsFuelForInviteAvailable", false}});
    EXPECT_FALSE(bonusMark->activeSelf());

    // The mark is an object of its own, so switching the row off does not change the mark's
    // activeSelf. It is still false from the step before, and the new flag value must not reach it
    // while the row is off.
    row->gameObject()->SetActive(false);
    ProfileInfo::ApplyProfileChanges({{"IsFuelForInviteAvailable", true}});
    EXPECT_FALSE(bonusMark->activeSelf());
    row->gameObject()->SetActive(true);  // read again when enabled
    EXPECT_TRUE(bonusMark->activeSelf());
}

TEST_F(InviteItemTest, AClickAsksTheCurrentServiceToInvite) {
    // Calls the handler directly, so the test needs no pointer input or button.
    row->InviteClicked();
    EXPECT_EQ(vk->invites, 1);
}

}  // namespace
