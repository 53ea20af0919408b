/*
 * Checks when the widget asks its hub to draw the avatar: once at start, then on each login notice
 * and each change of the avatar settings. The fake hub is reached through an installed link and
 * appends the avatar's name to a string, so that string shows both how often and for which object
 * the widget asked.
 */
#include "src/gui/widgets/show_avatar.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/own_avatar_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A hub whose login notice the test raises; it records what the widget was asked to show.
class FakeHub : public OwnAvatarLink {
public:
    bool HubExists() override { return exists; }
    void ListenLogins(const engine::Delegate<void()>& handler, bool listen) override {
        // Removal works by the handler passed in, so the widget must hand over an equal delegate
        // when it stops listening.
        if (listen) {
            logins.Add(handler);
        } else {
            logins.Remove(handler);
        }
    }
    void ShowHideAvatar(engine::GameObject* avatarObject) override { shown += avatarObject->name() + ";"; }

    bool exists = true;
    engine::Event<> logins;
    std::string shown;
};

class ShowAvatarTest : public kr_test::EngineTest {
protected:
    ShowAvatarTest() { UpwardLink<OwnAvatarLink>::Install(&hub); }
    // Cleared before the hub member is destroyed, so the link never points at a dead hub.
    ~ShowAvatarTest() override { UpwardLink<OwnAvatarLink>::Install(nullptr); }
    ShowAvatar* Make() {
        auto* made = engine::GameObject::Create("Own")->AddComponent<ShowAvatar>();
        made->avatar = engine::GameObject::Create("Avatar");
        return made;
    }
    FakeHub hub;
};

TEST_F(ShowAvatarTest, DrawsAtStartOnLoginsAndOnAvatarSettings) {
    ShowAvatar* own = Make();
    Frames(1);
    EXPECT_EQ(hub.shown, "Avatar;");
    hub.logins.Invoke();
    Dispatcher::SendLocalEvent(EventId::AvatarSettingsChanged);
    EXPECT_EQ(hub.shown, "Avatar;Avatar;Avatar;");
    // Destruction has to end both subscriptions; a handler left behind would run on a destroyed
    // component and lengthen the string.
    engine::Object::DestroyImmediate(own->gameObject());
    hub.logins.Invoke();
    Dispatcher::SendLocalEvent(EventId::AvatarSettingsChanged);
    EXPECT_EQ(hub.shown, "Avatar;Avatar;Avatar;");
}

TEST_F(ShowAvatarTest, WithoutAHubItStillHearsTheAvatarSettings) {
    // The link stays installed and just reports no hub: the login subscription is skipped, while
    // the start and the settings event still ask for a drawing.
    hub.exists = false;
    Make();
    Frames(1);
    EXPECT_TRUE(hub.logins.empty());
    Dispatcher::SendLocalEvent(EventId::AvatarSettingsChanged);
    EXPECT_EQ(hub.shown, "Avatar;Avatar;");
}

}  // namespace
