// The page services' pictures against the devserver: VK's three-step wall photo through the
// game server's relay, OK's upload with its quoted answer, Moi Mir's screenshot post and its
// dialog events; the relay refuses an address it does not know; a failed relay ends in failure
// with the waiting indicator hidden. Also each page service's login fields in a game-server
// request, OK's group check and its request texts.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/texture_2d.h"
#include "platform/sdk/web_page.h"
#include "src/core/enum_names.h"
#include "src/core/upward_link.h"
#include "src/data/game_options.h"
#include "platform/engine/transform.h"
#include "platform/ui/sprite_from_texture.h"
#include "src/gui/widgets/waiting_indicator_base.h"
#include "src/gui/widgets/waiting_indicator_wrapper.h"
#include "src/server/profile_server_link.h"
#include "src/social/callback_pool.h"
#include "src/social/social_login_link.h"
#include "src/social/social_settings.h"
#include "src/social/web/moimir.h"
#include "src/social/web/odnoklassniki.h"
#include "src/social/web/vk_manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "tests/social/invite_reward_fixture.h"
#include "tools/devserver/upload_routes.h"

namespace {

// Two dev servers run side by side: the inherited `server` is the game server with the relay, and
// `network` plays the social network that receives the pictures. The page is a fake that records
// the calls made to it, and a test answers them by their callback id.
class WebUploadsTest : public kr_test::InviteRewardTest {
protected:
    void SetUp() override {
        InviteRewardTest::SetUp();
        // The links get pointers to members of this fixture, so TearDown has to set them back to
        // null before the members are destroyed.
        UpwardLink<ProfileServer>::Install(&profileServer);
        UpwardLink<Http::SocialLogin>::Install(&socialLogin);
        sdk::WebPage::SetCurrent(&page);
        devserver::Options options;
        // The second server has a data folder of its own, apart from the game server's files.
        options.dataDir = dataDir.Path() / "network";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = "network-key";
        options.https = true;
        network = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(network->Start(error)) << error;
        // The indicator's objects are wired by hand: the splash refers to the indicator, the
        // indicator to its wrapper, and the wrapper to a circle on a child object. The wrapper
        // starts inactive, as nothing is waiting yet.
        auto* splash = engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
        indicator = engine::GameObject::Create("Indicator")->AddComponent<WaitingIndicatorBase>();
        engine::GameObject* wrapper = engine::GameObject::Create("Wrapper");
        wrapper->SetActive(false);
        indicator->wrapper = wrapper->AddComponent<WaitingIndicatorWrapper>();
        engine::GameObject* circle = engine::GameObject::Create("Circle");
        circle->transform()->SetParent(wrapper->transform(), false);
        indicator->wrapper->circle = circle->AddComponent<ui::SpriteFromTexture>();
        splash->waitingIndicator = indicator;
        picture->SetPixel(1, 1, engine::Color32(200, 10, 10, 255));
        Frames(1);
    }
    void TearDown() override {
        network->Stop();
        sdk::WebPage::SetCurrent(nullptr);
        UpwardLink<ProfileServer>::Install(nullptr);
        UpwardLink<Http::SocialLogin>::Install(nullptr);
        InviteRewardTest::TearDown();
    }
    std::string NetworkUrl() const { return network->url() + devserver::UploadRoutes::kNetworkPath; }
    // Gives the relay both the host name it may forward to and the CA file for that host's
    // certificate. A test that wants the relay to refuse leaves this call out.
    void AllowNetwork() { server->uploads().AllowHost(network->domain(), network->caFile()); }
    // The oldest unanswered page call of `function` (and of `method` when given), or null.
    const Json* PendingCall(const std::string& function, const std::string& method = {}) {
        // `answered` is the index just past the last call found. A match moves it on, so unmatched
        // calls before that one are passed over for good: if calls 3 and 4 are open and 4 matches,
        // `answered` becomes 5 and 3 is not found again. Without a match it stays where it was.
        for (std::size_t i = answered; i < page.calls.size(); ++i) {
            if (page.calls[i].first != function) continue;
            // The parsed call is stored so that a pointer to it can be returned. The pointer holds
            // only until the next search, since another push_back may move the vector's elements;
            // whoever needs the call for longer copies it.
            calls.push_back(Json::parse(page.calls[i].second));
            const Json& call = calls.back();
            // Calls come in two shapes: some name their method at the top level, others carry it
            // inside "params", which is itself JSON text and has to be parsed once more.
            const std::string named = call.contains("method") ? call["method"].get<std::string>()
                                                              : Json::parse(call["params"].get<std::string>())["method"].get<std::string>();
            if (!method.empty() && named != method) continue;
            answered = i + 1;
            return &call;
        }
        return nullptr;
    }
    // Waits for the call, then the page answers it.
    void Answer(const std::string& function, const std::string& method, const Json& answer) {
        const Json* call = nullptr;
        // A call that does not turn up leaves the helper here, so the null pointer is never read.
        ASSERT_TRUE(Pump([&] { return (call = PendingCall(function, method)) != nullptr; })) << method;
        // A copy, so that a test can still check the parameters after further searches.
        lastCall = *call;
        // The answer finds its way by the id the service put into its own call, as it would from
        // the real page. The frame after it lets the service act on it.
        CallbackPool::instance()->callbackHandler(Json{{"id", (*call)["callbackId"]}, {"object", answer}}.dump());
        Frames(1);
    }
    bool Console(const std::string& line) const { return std::ranges::find(page.console, line) != page.console.end(); }

    Http::ProfileServerLink profileServer;
    SocialLoginLink socialLogin;
    sdk::FakeWebPage page;
    std::unique_ptr<devserver::DevServer> network;
    WaitingIndicatorBase* indicator = nullptr;
    std::shared_ptr<engine::Texture2D> picture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGB24);
    std::vector<std::string> outcomes;
    std::size_t answered = 0;
    std::vector<Json> calls;
    Json lastCall;
};

TEST_F(WebUploadsTest, VkSavesTheWallPhotoThroughTheRelayAndAFailedRelayFails) {
    // The service takes the token from the page's address: the "t0k" here comes back in the
    // parameters of both API calls below.
    page.address = "https://vk.example/app?viewer_id=7&access_token=t0k";
    auto* vk = engine::GameObject::Create("VK")->AddComponent<VKManager>();
    Frames(1);
    AllowNetwork();
    // "photo" is a string that itself holds JSON. It must reach the save call unchanged, quotes
    // escaped and not opened into a list.
    network->uploads().SetNetworkAnswer(R"({"server":"5","photo":"[{\"p\":1}]","hash":"h9"})");
    const auto upload = [&] {
        // Successes get the prefix "ok ", so one list records which callback ran as well as its
        // text.
        vk->UploadImage(picture, [&](const std::string& text) { outcomes.push_back("ok " + text); },
                        [&](const std::string& text) { outcomes.push_back(text); });
    };
    upload();
    // First step: the page says where to upload. Only then does the game server pass the picture
    // on to `network`, whose answer supplies the fields of the save call.
    Answer("VKApiCall", "photos.getWallUploadServer", R"({"response":{"upload_url":")" + NetworkUrl() + R"("}})");
    EXPECT_EQ(lastCall["params"], (Json{{"access_token", "t0k"}}));
    Answer("VKApiCall", "photos.saveWallPhoto", R"({"response":[{"id":42}]})");
    // Comparing the dumped text checks the order too: the network's fields as they came, then the
    // token.
    EXPECT_EQ(lastCall["params"].dump(), R"({"server":"5","photo":"[{\"p\":1}]","hash":"h9","access_token":"t0k"})");
    ASSERT_TRUE(Pump([&] { return !outcomes.empty(); }));
    // The caller receives the page's last answer as text, not a value picked out of it.
    EXPECT_EQ(outcomes[0], R"(ok {"response":[{"id":42}]})");
    const std::vector<devserver::UploadRoutes::NetworkFile> files = network->uploads().NetworkFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].field, "photo");
    EXPECT_EQ(files[0].bytes.substr(0, 2), "\xFF\xD8");  // a JPEG
    EXPECT_TRUE(Console("Upload, uploadUrl: " + NetworkUrl()));

    // From here the relay's own path fails, while the page still hands out a good address, so the
    // failure falls on the second step.
    server->SetFault("/upload/vk/wall", {devserver::Fault::Kind::Status0, 1000});
    upload();
    Answer("VKApiCall", "photos.getWallUploadServer", R"({"response":{"upload_url":")" + NetworkUrl() + R"("}})");
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1], "Error uploading photo");
    // With no answer from the relay there is nothing to save, so the third step must not be asked
    // for.
    EXPECT_EQ(PendingCall("VKApiCall", "photos.saveWallPhoto"), nullptr);
}

TEST_F(WebUploadsTest, TheRelayRefusesAForeignAddressAndOkReadsTheLastToken) {
    auto* ok = engine::GameObject::Create("OK")->AddComponent<SocialNetworks::Odnoklassniki>();
    Frames(1);
    const auto upload = [&](const std::string& address) {
        ok->UploadImage(picture, [&](const std::string& token) { outcomes.push_back("ok " + token); },
                        [&](const std::string& text) { outcomes.push_back(text); });
        // The indicator is up as soon as the upload is requested, before the page has answered.
        EXPECT_TRUE(indicator->IsShowed());
        // The page quotes the embedded object.
        Answer("CallByCallbackAndParams", "photosV2.getUploadUrl", R"({"data":"{"upload_url":")" + address + R"("}"})");
        // The hidden indicator serves as the sign that the upload has ended, for success and
        // failure alike.
        ASSERT_TRUE(Pump([&] { return !indicator->IsShowed(); }));
    };
    // The network is not allowed yet. The request does reach the game server with the address in
    // it, as the checks below show, so it is the relay that refuses and the network gets no file.
    upload(NetworkUrl());
    EXPECT_EQ(Json::parse(lastCall["params"].get<std::string>()), (Json{{"method", "photosV2.getUploadUrl"}, {"aid", "other"}}));
    ASSERT_EQ(outcomes, std::vector<std::string>{"Error uploading photo"});
    const std::vector<devserver::DevServer::Received> received = server->ReceivedRequests();
    ASSERT_EQ(received.back().path, "/upload/ok/wall");
    EXPECT_EQ(received.back().fields.at("uploadUrl"), NetworkUrl());
    EXPECT_TRUE(network->uploads().NetworkFiles().empty());

    AllowNetwork();
    // The last token decides. Here it is empty, so the upload fails although an earlier one is
    // "t1"; in the next answer "t1" is itself the last and the upload succeeds.
    network->uploads().SetNetworkAnswer(R"({"photos":{"a":{"token":"t1"},"b":{"token":""}}})");
    upload(NetworkUrl());
    network->uploads().SetNetworkAnswer(R"({"photos":{"a":{"token":"t1"}}})");
    upload(NetworkUrl());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"Error uploading photo", "Error uploading photo", "ok t1"}));
    // Both later pictures arrived, so the second error comes from reading the network's answer and
    // not from the transfer.
    ASSERT_EQ(network->uploads().NetworkFiles().size(), 2u);
    EXPECT_EQ(network->uploads().NetworkFiles()[0].field, "pic1");

    // A plain-http address is never handed to the server.
    const std::size_t before = server->ReceivedRequests().size();
    // The host is allowed by now, so the relay's host check is not what stops this upload. The
    // unchanged request count shows that the client gives up by itself.
    upload("http://" + network->domain() + "/network/upload");
    EXPECT_EQ(outcomes.back(), "Error uploading photo");
    EXPECT_EQ(server->ReceivedRequests().size(), before);
}

TEST_F(WebUploadsTest, MoimirPostsTheStoredScreenshotAfterTheUploadDialogSucceeds) {
    auto* moimir = engine::GameObject::Create("Moimir")->AddComponent<Moimir>();
    // The app_id from here ends up in the link that is appended to the post's text, ".../apps/7".
    moimir->GetAppParametersCallback(R"({"vid":"1","app_id":7})");
    Frames(1);
    moimir->Post("Look", picture);
    EXPECT_TRUE(indicator->IsShowed());
    const Json* dialog = nullptr;
    ASSERT_TRUE(Pump([&] { return (dialog = PendingCall("callMailruByObjectMailruListenerAndCallback")) != nullptr; }));
    // A copy, because the events below need its callback id after further searches have added to
    // `calls`.
    const Json upload = *dialog;
    // The dialog is given the address of the picture stored on the game server, so the screenshot
    // has to be uploaded before the dialog opens.
    EXPECT_EQ(upload["params"], (Json{{"url", server->url() + "/screenshots/0.jpg"}, {"aid", "_myphoto"}}));
    EXPECT_EQ(upload["event"], "mailru.common.events.upload");
    ASSERT_EQ(server->uploads().Screenshots().size(), 1u);
    // The upload dialog reports several events under one callback id, unlike the calls that are
    // answered once.
    const auto event = [&](const Json& object) {
        CallbackPool::instance()->callbackHandler(Json{{"id", upload["callbackId"]}, {"object", object}}.dump());
        Frames(1);
    };
    // Opening the dialog is no outcome, so the series goes on until the success with its photo id.
    event({{"status", "opened"}});
    event({{"status", "uploadSuccess"}, {"pid", "77"}});
    event({{"status", "uploadSuccess"}, {"pid", "78"}});  // the series is over
    // The dialog gives only the photo's id, 77. The service asks for the photo's address with it,
    // and the post then carries that address as its picture.
    Answer("callByCallbackAndParams", "mailru.common.photos.get", Json::array({{{"src", "https://img.example/77.jpg"}}}));
    EXPECT_EQ(lastCall["params"], Json::array({"_myphoto", "77"}));
    // The second success, with id 78, must not have led to another photo request.
    EXPECT_EQ(PendingCall("callByCallbackAndParams", "mailru.common.photos.get"), nullptr);
    const Json* post = PendingCall("callMailruByObjectMailruListenerAndCallback", "mailru.common.stream.post");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ((*post)["params"]["text"], "Look https://my.mail.ru/apps/7");
    EXPECT_EQ((*post)["params"]["img_url"], "https://img.example/77.jpg");
    // The indicator is gone once the post dialog has been asked for, without waiting for the
    // user's answer to it.
    EXPECT_FALSE(indicator->IsShowed());

    moimir->Post("Again", picture);
    // The post dialog from before was never answered, but the search has already moved past it, so
    // this finds the new upload dialog.
    ASSERT_TRUE(Pump([&] { return (dialog = PendingCall("callMailruByObjectMailruListenerAndCallback")) != nullptr; }));
    CallbackPool::instance()->callbackHandler(Json{{"id", (*dialog)["callbackId"]}, {"object", {{"status", "closed"}}}}.dump());
    EXPECT_TRUE(Console("Confirmation dialog closed by user"));
    EXPECT_FALSE(indicator->IsShowed());

    server->SetFault("/upload/screenshot", {devserver::Fault::Kind::Status0, 1000});
    // No dialog can follow here because the picture is not stored; the service has to hide the
    // indicator and write the failure to the page's console.
    moimir->Post("Failed", picture);
    ASSERT_TRUE(Pump([&] { return !indicator->IsShowed(); }));
    EXPECT_TRUE(std::ranges::any_of(page.console, [](const std::string& line) {
        return line.starts_with("/upload/screenshot failed? result - ");
    }));
}

TEST_F(WebUploadsTest, OkReportsTheGroupJoinedForEveryMemberStatusOnce) {
    GameOptions::socialGroups = {{"ok", "55"}};
    // The settings object adds the service that fits the page's platform, so the platform must be
    // set before the component is created and a frame has to run before the service is looked up.
    page.platform = static_cast<int>(SocialPlatform::Odnoklassniki);
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Frames(1);
    auto* ok = hub->gameObject()->GetComponent<SocialNetworks::Odnoklassniki>();
    ASSERT_NE(ok, nullptr);
    ok->GetAppParametersCallback(R"({"logged_user_id":"5"})");
    struct Case {
        const char* answer;
        bool member;
    };
    // Being blocked still counts as being in the group, while UNKNOWN and an empty list both mean
    // no member.
    for (const Case& each : {Case{R"({"data":[{"status":"BLOCKED"}]})", true}, Case{R"({"data":[{"status":"ADMIN"}]})", true},
                             Case{R"({"data":[{"status":"UNKNOWN"}]})", false}, Case{R"({"data":[]})", false}}) {
        // An empty optional equals neither true nor false, so the cases that expect false also
        // fail if the callback never ran.
        std::optional<bool> member;
        ok->CheckGroupMembership([&](bool is) { member = is; });
        Answer("CallByCallbackAndParams", "group.getUserGroupsByIds", each.answer);
        EXPECT_EQ(member, each.member) << each.answer;
    }
    // The user's id comes from the page's parameters and the group's id from the game options. The
    // whole is one JSON text with the method in first place.
    EXPECT_EQ(lastCall["params"], R"({"method":"group.getUserGroupsByIds","uids":"5","group_id":"55"})");

    // The record is shared profile data and has to be empty first, since a group already joined is
    // not checked again.
    ProfileInfo::socialActivity.clear();
    ok->UpdateSocialActivity();
    Answer("CallByCallbackAndParams", "group.getUserGroupsByIds", R"({"data":[{"status":"BLOCKED"}]})");
    // Two waits, because the server has the request before the client has handled its answer, and
    // the next check depends on the client's record.
    ASSERT_TRUE(Pump([&] { return Requests("/player/socialActivity") == 1; }));
    ASSERT_TRUE(Pump([] { return !ProfileInfo::socialActivity.empty(); }));
    // Once joined, no further check.
    ok->UpdateSocialActivity();
    // Gives an unwanted check two frames in which to show up before its absence is tested.
    Frames(2);
    EXPECT_EQ(PendingCall("CallByCallbackAndParams", "group.getUserGroupsByIds"), nullptr);
}

struct LoginFieldsCase {
    SocialPlatform network;
    const char* fields;
};

// Each network gets the full setup with both servers, since the case values are added on top of
// the upload fixture.
class PageLoginFieldsTest : public WebUploadsTest, public ::testing::WithParamInterface<LoginFieldsCase> {};

TEST_P(PageLoginFieldsTest, ARequestCarriesThePagesSignedFieldsInTheirOrder) {
    page.platform = static_cast<int>(GetParam().network);
    // The address holds the fields of one network only; the other two get theirs from the page's
    // callbacks below.
    page.address = "https://vk.example/app?api_id=9&viewer_id=7&auth_key=k3y";
    auto* hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
    Frames(1);
    const auto friends = [&](PageService* service) {
        // Looks only at the name of the newest call and leaves the search position alone. The
        // reply goes straight to the service's method and not through the callback pool.
        ASSERT_TRUE(Pump([&] { return !page.calls.empty() && page.calls.back().first == "GetFriendsAppUsers"; }));
        service->GetFriendsAppUsersCallback("[]");
    };
    // Each branch plays the page's start-up answers for its network in the order they are needed:
    // the user first, then the friends.
    if (GetParam().network == SocialPlatform::Vkontakte) {
        Answer("VKApiCall", "users.get", R"({"response":[]})");
        Answer("VKApiCall", "friends.getAppUsers", R"({"response":[]})");
    } else if (GetParam().network == SocialPlatform::Mail) {
        auto* moimir = hub->gameObject()->GetComponent<Moimir>();
        moimir->GetAppParametersCallback(R"({"vid":"1","sig":"s1g","app_id":7})");
        moimir->GetProfileInfoCallback("{}");
        friends(moimir);
    } else {
        auto* ok = hub->gameObject()->GetComponent<SocialNetworks::Odnoklassniki>();
        ok->GetAppParametersCallback(R"({"logged_user_id":"5","session_key":"s","auth_sig":"a"})");
        ok->GetProfileInfoCallback(R"({"data":{}})");
        friends(ok);
    }
    // The platform stays Undefined until those answers are in, so the request has to wait for it
    // to carry the login fields.
    ASSERT_TRUE(Pump([] { return SocialSettings::Platform() != SocialPlatform::Undefined; }));
    // This local hides the fixture's member of the same name; the search helpers go on using their
    // own position.
    bool answered = false;
    manager->FuelForInvite([&](bool, Http::Response&) { answered = true; });
    ASSERT_TRUE(Pump([&] { return answered; }));
    const std::vector<devserver::DevServer::Received> received = server->ReceivedRequests();
    ASSERT_EQ(received.back().path, "/shop/fuelForInvite");
    // The fields are matched as one run between "&" and the platform, so a changed order or a
    // field pushed in between fails the test.
    EXPECT_NE(received.back().body.find(std::string("&") + GetParam().fields + "&platform=android"), std::string::npos)
        << received.back().body;
    for (const std::string& line : page.console) {
        // The single letters are looked for with their quotes, because a bare "a" or "s" would
        // turn up in ordinary text.
        for (const char* secret : {"k3y", "s1g", "\"a\"", "\"s\""}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// For Mail the parameters are joined without a separator, app_id before vid although the page gave
// vid first, and with the signature left out: "app_id=7vid=1", where each "=" is encoded as %3D.
INSTANTIATE_TEST_SUITE_P(Networks, PageLoginFieldsTest,
                         ::testing::Values(LoginFieldsCase{SocialPlatform::Vkontakte, "vkontakte=7&api_id=9&signature=k3y"},
                                           LoginFieldsCase{SocialPlatform::Mail, "mailru=1&signature=s1g&params=app_id%3D7vid%3D1"},
                                           LoginFieldsCase{SocialPlatform::Odnoklassniki,
                                                           "odnoklassniki=5&session_key=s&signature=a"}),
                         [](const ::testing::TestParamInfo<LoginFieldsCase>& info) {
                             // The network's name becomes part of the test's name, so it must be
                             // unique and made of characters that GoogleTest accepts there.
                             return std::string(EnumNames::Name(info.param.network));
                         });

TEST(OkRequestTextTest, PairsKeepTheirOrderAndQuotedObjectsAreOpened) {
    using SocialNetworks::Odnoklassniki;
    EXPECT_EQ(Odnoklassniki::StringDictionaryToJSON({}), "{}");
    // The pairs are written in the order given, and quotes inside a value are escaped.
    EXPECT_EQ(Odnoklassniki::StringDictionaryToJSON({{"method", "a.b"}, {"q", "say \"hi\""}}), R"({"method":"a.b","q":"say \"hi\""})");
    // Only the quotes around an embedded object go, which makes the text valid JSON; the plain
    // string "x" keeps its own.
    EXPECT_EQ(Odnoklassniki::UnquoteEmbeddedObjects(R"({"data":"{"upload_url":"u"}","n":"x"})"),
              R"({"data":{"upload_url":"u"},"n":"x"})");
}

}  // namespace
