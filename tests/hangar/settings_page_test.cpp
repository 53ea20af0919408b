// The settings page over a client wired to an in-process devserver: what a submit sends, what a
// refused nickname keeps, calibration, the page's controls at initialisation and the settings
// read back by a restarted client.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/prefs.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/param_dict.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/settings_page.h"
#include "src/installers/links_installer.h"
#include "src/startup/server_chooser.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Tab = SettingsPage::Tab;
using Kind = devserver::Fault::Kind;

// Sets the device the page will see at its next initialisation. Memory stays at one value, so the
// type is the one thing that differs between cases.
void SetDevice(engine::DeviceType type) {
    engine::DeviceInfo device;
    device.deviceType = type;
    device.systemMemorySize = 3000;
    engine::SystemInfo::Set(device);
}

// Returns a copy, or an empty string when no page is active.
std::string ActiveName() {
    const std::string* name = GUIPager::ActivePageName();
    return name != nullptr ? *name : "";
}

// Puts the component on a new active object of its own. A component that must wake with its fields
// set is built by hand on an inactive object instead, as the pager and the page are.
template <class T>
T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// Makes a group with its buttons named by position: Group("tabs", 5) gives tabs0 to tabs4. The
// position in the list is the index that SetSelectedIndex takes and SelectedIndex returns.
ui::ToggleButtonGroup* Group(const std::string& name, int buttons) {
    auto* group = Make<ui::ToggleButtonGroup>(name);
    std::vector<ui::ToggleButton*> toggles;
    for (int i = 0; i < buttons; ++i) toggles.push_back(Make<ui::ToggleButton>(name + std::to_string(i)));
    group->SetToggleBtns(toggles);
    return group;
}

// Each test starts with the page open and initialised as the active page, a connected server, a
// handheld device and the nickname "Oldnick".
class SettingsPageTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        SetDevice(engine::DeviceType::Handheld);
        ProfileInfo::LoadDefaults();
        ProfileInfo::playerName = "Oldnick";
        // The page takes its language from the profile; the first test finds this 2 again in the
        // save, without touching the language.
        ProfileInfo::languageIndex = 2;
        GameData::SetCurrentTimeStamp(1000.0);
        Localizer::Load({{"lblNotEnoughGoldForNick", "Not enough gold"},
                         {"lblBadNickName", "Bad nickname"},
                         {"msgServerChooseReseted", "Server choice reset"}});
        kr_test::MarkServerDataReceived(*gameData, runtime);
        ASSERT_TRUE(GameData::ServerDataReceived());
        ProfileInfo::SetImportantUpdate(false);
        Make<Localizer>("Localizer");
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        pagerObject->SetActive(false);
        pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(2);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = "Settings";
        pagerObject->SetActive(true);
        Make<MessageBox>("MessageBox");
        // The event is static and the handler points to this fixture, so TearDown must remove it,
        // or a later message would call into a destroyed object.
        MessageBox::shown.Add({this, &SettingsPageTest::OnShown});
        // Made before the hangar controller, so the page is initialised by the hangar's
        // announcement. The restart test covers the other order, with the hangar already up.
        page = MakePage();
        Make<HangarController>("HangarController");
        runtime.RunFrames(3, 0.02f);  // the hangar's start-up announces itself after two frame waits
        GUIPager::SetActivePage("Settings");
        // The pager's entries here have names but no objects, so the pager cannot show the page
        // and the test does it.
        page->SetActive(true);
    }

    void TearDown() override {
        MessageBox::shown.Remove({this, &SettingsPageTest::OnShown});
        ServerTest::TearDown();
    }
    void OnShown(const MessageBox::Data& message) { messages.push_back(message.text); }

    // A page with every control, made inactive so that it wakes with its fields set.
    SettingsPage* MakePage() {
        engine::GameObject* object = engine::GameObject::Create("Settings");
        object->SetActive(false);
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        engine::GameObject::Create("btnChooseServer")->transform()->SetParent(object->transform());
        auto* p = object->AddComponent<SettingsPage>();
        p->btnSettings = Make<ActivatedUpDownButton>("btnSettings");
        // Five tabs and five page objects share one order: a tab's index picks the object to show.
        p->tabs = Group("tabs", 5);
        for (int i = 0; i < 5; ++i) p->pages.push_back(engine::GameObject::Create("page" + std::to_string(i)));
        p->objectsOnlyForHandheldDevices = {engine::GameObject::Create("handheldOnly")};
        p->lblLanguage = Make<ui::TextMesh>("lblLanguage");
        p->lblPlayerId = Make<ui::TextMesh>("lblPlayerId");
        p->musicVolumeScrollbar = Make<ui::Scrollbar>("music");
        p->soundVolumeScrollbar = Make<ui::Scrollbar>("sound");
        p->nickSpriteUiTextInput = Make<ui::TextInput>("nick");
        p->nickChangePrice = engine::GameObject::Create("nickChangePrice");
        p->avatarAndFlagBtnGroup = Group("avatar", 4);
        p->btnAccountManagement = engine::GameObject::Create("btnAccountManagement");
        // Pointers to the page's own fields, so that the loop fills those and not copies of their
        // null values.
        for (auto* field : {&p->invert, &p->fireOnDoubleTap, &p->hideMyFlag, &p->voiceDisabled, &p->pushForDailyBonus,
                            &p->pushForUpgrade, &p->pushForFuel, &p->activatedTurretCenterButton}) {
            *field = Make<ui::ToggleButton>("toggle");
        }
        p->controlOptionBtnGroup = Group("control", 2);
        p->calibrateBtn = Make<ui::UIItem>("calibrateBtn");
        // One button for each graphics level; index 0 is the lowest and 4 the ultra level, which
        // depend on the device type.
        p->graphicsOptionsBtnGroup = Group("graphics", 5);
        object->SetActive(true);
        return p;
    }

    // Copies of the requests to one path, in the order they came. The server's list grows over the
    // whole test, so a caller after a new request must compare with an earlier count.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // The page's settings as last saved. The "data" field is JSON in text form and is parsed here.
    // Call it only after a save has arrived, since back() needs a non-empty list.
    Json SavedData() const { return Json::parse(Received("/player/save").back().fields.at("data")); }
    // Frames until the save arrived, plus a few more so late requests would show.
    void SubmitAndWaitForSave() {
        // A save received earlier would satisfy the wait at once, so this serves for the first
        // save of a test.
        page->Submit(nullptr);
        ASSERT_TRUE(Pump([&] { return !Received("/player/save").empty(); }));
        Pump([] { return false; }, 20);
    }

    GUIPager* pager = nullptr;
    SettingsPage* page = nullptr;
    std::vector<std::string> messages;
};

TEST_F(SettingsPageTest, UnchangedNicknameSendsNoRequestAndTheSaveCarriesThePage) {
    // The controls are changed and nothing else; the submit has to collect their values from the
    // page.
    page->invert->SetIsOn(true);
    page->pushForFuel->SetIsOn(true);
    page->avatarAndFlagBtnGroup->SetSelectedIndex(2);
    page->musicVolumeScrollbar->SetValue(0.7f);
    page->graphicsOptionsBtnGroup->SetSelectedIndex(1);

    SubmitAndWaitForSave();

    EXPECT_TRUE(Received("/player/changeNickName").empty());
    EXPECT_EQ(ActiveName(), "MainMenu");
    const Json data = SavedData();
    EXPECT_EQ(data["Invert"], true);
    EXPECT_EQ(data["PushForFuel"], true);
    EXPECT_EQ(data["AvatarOption"], 2);
    EXPECT_EQ(data["LanguageIndex"], 2);
    // Volume and graphics level are looked for in the local store, while the toggles, avatar and
    // language above are looked for in the save sent to the server.
    EXPECT_FLOAT_EQ(engine::Prefs::Instance()->GetFloat("MusicVolume"), 0.7f);
    EXPECT_EQ(engine::Prefs::Instance()->GetInt("GraphicsLevel"), 1);
    EXPECT_EQ(Settings::PlayerName(), "Oldnick");
}

TEST_F(SettingsPageTest, AcceptedNicknameIsChangedBeforeTheSettingsAreSaved) {
    // The answer brings the new name as a profile change, which is how an accepted nickname
    // reaches ProfileInfo.
    server->SetAnswerExtra("/player/changeNickName", {{"profileChanges", {{"NickName", "Newnick"}}}});
    page->nickSpriteUiTextInput->SetText("Newnick");

    SubmitAndWaitForSave();

    const auto changes = Received("/player/changeNickName");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].fields.at("nick"), "Newnick");
    const auto all = server->ReceivedRequests();
    // Other requests, such as the hangar's friend list, may come in between, so the order is
    // compared on these two paths alone.
    std::vector<std::string> order;
    for (const auto& request : all) {
        if (request.path == "/player/changeNickName" || request.path == "/player/save") order.push_back(request.path);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/player/changeNickName", "/player/save"}));
    EXPECT_EQ(ProfileInfo::PlayerName(), "Newnick");
    EXPECT_EQ(ActiveName(), "MainMenu");
}

TEST_F(SettingsPageTest, RefusedNicknameNeitherSavesNorNavigates) {
    // The error the server gives, the messages the player should see and the tab that should be
    // open afterwards.
    struct Case {
        Http::Error error;
        std::vector<std::string> messages;
        int tab;
    };
    // Each case submits from the graphics tab. Lack of gold leaves the player there, a bad name
    // moves to the main tab, and a general server error stays put without a message.
    const std::vector<Case> cases = {
        {Http::Error::ShopNotEnoughMoney, {"Not enough gold"}, static_cast<int>(Tab::Graphics)},
        // A bad name sends the player back to the tab with the nickname.
        {Http::Error::InternalInvalidNickname, {"Bad nickname"}, static_cast<int>(Tab::Main)},
        {Http::Error::InternalServerError, {}, static_cast<int>(Tab::Graphics)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames::Name(c.error));
        messages.clear();
        server->SetFault("/player/changeNickName", {Kind::Status0, static_cast<int>(c.error)});
        // The requests of earlier cases are still in the list: in the second case one is already
        // there, and the wait is for a second.
        const std::size_t before = Received("/player/changeNickName").size();
        page->SetTab(Tab::Graphics);
        page->nickSpriteUiTextInput->SetText("Greedy");

        page->Submit(nullptr);
        ASSERT_TRUE(Pump([&] { return Received("/player/changeNickName").size() > before; }));
        // Goes on after the request was seen, so that its answer is handled and a wrongly sent
        // save would have time to arrive.
        Pump([] { return false; }, 40);

        EXPECT_EQ(messages, c.messages);
        // Closes the message box, if one is open, so the next case starts without it.
        if (MessageBox::Instance()->Current() != nullptr) MessageBox::Instance()->OnButtonPushed(nullptr);
        // The refused text does not stay in the field: it returns to the profile's name, which is
        // what an unchanged nickname looks like to the next submit.
        EXPECT_EQ(page->nickSpriteUiTextInput->Text(), "Oldnick");
        EXPECT_EQ(page->CurrentTab(), c.tab);
        EXPECT_TRUE(Received("/player/save").empty());
        EXPECT_EQ(ActiveName(), "Settings");
        EXPECT_EQ(ProfileInfo::PlayerName(), "Oldnick");
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Change nick error: ShopNotEnoughMoney"));
}

TEST_F(SettingsPageTest, SubmitOnTheGyroscopeTabOnlyCalibrates) {
    int submitted = 0;
    // Kept in a variable because Unsubscribe needs the same handler. It refers to a local counter,
    // so it must be removed before the test returns.
    const Dispatcher::EventSubscribeHandler counter = [&submitted](EventId, EventInfo*) { ++submitted; };
    Dispatcher::Subscribe(EventId::SettingsSubmited, counter, 0);
    page->invert->SetIsOn(true);
    // Opening this tab is what starts calibration, and the submit ends it.
    page->SetTab(Tab::Hyroscope);
    ASSERT_TRUE(Settings::isCalibrating);
    // Quarters and halves are exact in binary floating point, so the vectors can be compared for
    // equality below.
    const engine::Vector3 tilt{0.25f, -0.5f, -0.75f};
    engine::Input::SetAcceleration(tilt);

    page->Submit(nullptr);
    Pump([] { return false; }, 40);

    // The hangar's tick reloads the friend list; nothing else goes out.
    for (const auto& request : server->ReceivedRequests()) EXPECT_EQ(request.path, "/statistics/friends");
    // The submit event stays silent too, so listeners do not take a calibration for saved
    // settings.
    EXPECT_EQ(submitted, 0);
    EXPECT_EQ(page->CurrentTab(), static_cast<int>(Tab::Configuration));
    EXPECT_FALSE(Settings::isCalibrating);
    // The invert toggle was switched on before the submit, yet the profile keeps its old value:
    // this submit does not collect the page.
    EXPECT_FALSE(ProfileInfo::isInvert);
    EXPECT_EQ(ProfileInfo::initialAcceleration, tilt);
    EXPECT_EQ(Settings::InitialAcceleration(), tilt);

    // The next submit carries the calibration to the server.
    engine::Input::SetAcceleration({});
    SubmitAndWaitForSave();
    EXPECT_EQ(submitted, 1);
    // The device reads no tilt by now, so 0.25 and -0.75 in the save must come from the
    // calibration kept earlier, not from a new reading.
    const Json saved = SavedData()["InitialAcceleration"];
    EXPECT_FLOAT_EQ(saved["x"].get<float>(), 0.25f);
    EXPECT_FLOAT_EQ(saved["z"].get<float>(), -0.75f);
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, counter);
}

// Saves through one page and store, then reads back through new ones, so values that were merely
// left in memory are not enough.
TEST_F(SettingsPageTest, SettingsSurviveARestart) {
    page->musicVolumeScrollbar->SetValue(0.7f);
    page->soundVolumeScrollbar->SetValue(0.3f);
    page->graphicsOptionsBtnGroup->SetSelectedIndex(1);
    page->activatedTurretCenterButton->SetIsOn(false);
    SubmitAndWaitForSave();

    // A new client: the page gone, the model's statics moved, a new store over the same folder.
    engine::Object::DestroyImmediate(page->gameObject());
    // Moved off 0.7, so that value can come back only by being read from the store.
    Settings::SetMusicVolume(0.0f);
    // The old store is destroyed before the new one is made. Assigning the new one directly would
    // build it while the old one was still alive over the same folder.
    prefs.reset();
    prefs = std::make_unique<engine::Prefs>(dataDir.Path());
    // The hangar is up already: the page initialises before its first frame.
    page = MakePage();
    runtime.RunFrames(1, 0.02f);

    EXPECT_FLOAT_EQ(page->musicVolumeScrollbar->Value(), 0.7f);
    EXPECT_FLOAT_EQ(page->soundVolumeScrollbar->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Settings::SoundVolume(), 0.3f);
    // The stored index 1 comes back as mediumQuality and as the selected button, so button
    // positions and levels must keep the same order.
    EXPECT_EQ(Settings::GraphicsLevel(), GraphicsLevel::mediumQuality);
    EXPECT_EQ(page->graphicsOptionsBtnGroup->SelectedIndex(), 1);
    EXPECT_FALSE(page->activatedTurretCenterButton->IsOn());
}

// A slider acts on the sound without a submit but does not store its value, which is why a reset
// can undo it.
TEST_F(SettingsPageTest, MovedSliderAppliesAtOnceAndAResetReadsTheStoredVolume) {
    page->musicVolumeScrollbar->SetValue(0.9f);
    EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.9f);
    page->ResetSettings();
    // Nothing was submitted in this test, so the volume read back is the default.
    EXPECT_FLOAT_EQ(Settings::MusicVolume(), Settings::DEFAULT_MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(page->musicVolumeScrollbar->Value(), Settings::DEFAULT_MUSIC_VOLUME);
}

TEST_F(SettingsPageTest, GraphicsButtonsFollowTheDeviceType) {
    // A device type and what should be visible on it: the lowest level, the ultra level and the
    // objects meant for handhelds.
    struct Case {
        engine::DeviceType type;
        bool lowShown;
        bool ultraShown;
        bool handheldObjects;
    };
    // The page was set up for a handheld, so desktop comes first and handheld second: the
    // visibility has to switch both ways on the same page, not just start out right.
    for (const Case& c : {Case{engine::DeviceType::Desktop, false, true, false},
                          Case{engine::DeviceType::Handheld, true, false, true}}) {
        SetDevice(c.type);
        page->ResetSettings();
        const auto& buttons = page->graphicsOptionsBtnGroup->ToggleBtns();
        EXPECT_EQ(buttons[0]->gameObject()->activeSelf(), c.lowShown);
        EXPECT_EQ(buttons[4]->gameObject()->activeSelf(), c.ultraShown);
        EXPECT_EQ(page->objectsOnlyForHandheldDevices[0]->activeSelf(), c.handheldObjects);
    }
}

TEST_F(SettingsPageTest, InitialisationResetsSwappedControlsAndFollowsTheControlOption) {
    // A leftover swap setting must be back at 0 after initialisation.
    engine::Prefs::Instance()->SetInt("SwapControls", 1);
    // Option 1 is the gyroscope, which brings the calibration button with it.
    ProfileInfo::controlOption = 1;
    page->ResetSettings();
    EXPECT_EQ(engine::Prefs::Instance()->GetInt("SwapControls"), 0);
    EXPECT_EQ(page->controlOptionBtnGroup->SelectedIndex(), 1);
    EXPECT_TRUE(page->calibrateBtn->gameObject()->activeSelf());
    // The gyroscope steers by tilting, so the screen must not turn.
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeRight());

    // The button disappears as soon as the other option is chosen, without a submit.
    page->controlOptionBtnGroup->SetSelectedIndex(0);
    EXPECT_FALSE(page->calibrateBtn->gameObject()->activeSelf());
    // Initialising on a desktop ends with option 0, and the screen may turn again.
    SetDevice(engine::DeviceType::Desktop);
    page->ResetSettings();
    EXPECT_EQ(ProfileInfo::controlOption, 0);
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
}

TEST_F(SettingsPageTest, NicknameInputKeepsFourteenCharacters) {
    // Fifteen characters; the capital O at the end is the one that has to go.
    page->nickSpriteUiTextInput->SetText("abcdefghijklmnO");
    EXPECT_EQ(page->nickSpriteUiTextInput->Text(), "abcdefghijklmn");
    // Characters, not bytes: fifteen two-byte letters keep fourteen.
    page->nickSpriteUiTextInput->SetText("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
    // In UTF-8 the fifteen letters take 30 bytes and the fourteen kept take 28; a limit of 14
    // bytes would leave seven.
    EXPECT_EQ(page->nickSpriteUiTextInput->Text(), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
}

TEST_F(SettingsPageTest, LanguageBrowsingSkipsUndefinedAndWrapsAround) {
    // Index 10 is the last language. The next step wraps to the start, passes over Undefined at 0
    // and lands on Russian; stepping back passes over it again and returns to 10.
    ProfileInfo::languageIndex = 10;
    page->ResetSettings();
    EXPECT_EQ(page->lblLanguage->text(), "Japanese");
    page->NextLanguage();
    EXPECT_EQ(page->lblLanguage->text(), "Russian");
    // Browsing changes the language in use at once, before any submit.
    EXPECT_EQ(Localizer::Language(), Localizer::LocalizationLanguage::Russian);
    page->PreviousLanguage();
    EXPECT_EQ(page->lblLanguage->text(), "Japanese");
    EXPECT_EQ(Settings::languageIndex, 10);
}

// Index 11 is one past the end and -2 lies below the list; both fall back to English with an
// error. Zero is inside the list, so "Undefined" is shown and nothing is logged.
TEST_F(SettingsPageTest, ProfileLanguageIndexOutsideTheListShowsEnglish) {
    struct Case {
        int index;
        const char* shown;
        bool error;
    };
    for (const Case& c : {Case{11, "English", true}, Case{-2, "English", true}, Case{0, "Undefined", false}}) {
        SCOPED_TRACE(c.index);
        // Each case is judged by its own log lines, not by an error left from the one before.
        log.Clear();
        ProfileInfo::languageIndex = c.index;
        page->ResetSettings();
        EXPECT_EQ(page->lblLanguage->text(), c.shown);
        const std::string error = "Wrong languageIndex <" + std::to_string(c.index) +
                                  "> was received from server! Set Language To English!";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, error), c.error);
    }
    // The last case keeps its 0: the fallback to English is for indexes outside the list.
    EXPECT_EQ(Settings::languageIndex, 0);
}

TEST_F(SettingsPageTest, AFreshProfileWithoutALanguageKeepsTheDevicesWithoutAnError) {
    Localizer::SetLanguage(Localizer::LocalizationLanguage::German);
    // Unlike the -2 above, -1 stands for no language chosen yet, so the language already in use
    // stays.
    ProfileInfo::languageIndex = -1;
    page->ResetSettings();
    EXPECT_EQ(page->lblLanguage->text(), "German");
    EXPECT_EQ(Localizer::Language(), Localizer::LocalizationLanguage::German);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Wrong languageIndex"));
}

TEST_F(SettingsPageTest, PlayerIdLineShowsIdServerAndVersion) {
    const std::string version = GameData::GetBundleVersion();
    ProfileInfo::profileId = 51234;
    page->ResetSettings();
    // No text is loaded for this server's name, so the plain "Debug" is shown. Once the key
    // lblServerName_Debug has a text, as below, that text takes its place.
    EXPECT_EQ(page->lblPlayerId->text(), "#51234 Debug v" + version);

    // A profile id of 0 drops the "#" part altogether instead of showing "#0".
    ProfileInfo::profileId = 0;
    Localizer::Load({{"lblServerName_Debug", "Test server"}});
    page->ResetSettings();
    EXPECT_EQ(page->lblPlayerId->text(), "Test server v" + version);
}

TEST_F(SettingsPageTest, TabsShowTheirPageAndWindowDataChoosesOne) {
    page->SetTab(Tab::Notifications);
    // The notifications tab has index 2, so the page at 2 is active and the other four are hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->pages[static_cast<std::size_t>(i)]->activeSelf(), i == 2) << i;
    EXPECT_FALSE(page->btnSettings->Activated());

    // The settings button can be pressed while the page is closed and is disabled while it is
    // open.
    page->SetActive(false);
    EXPECT_TRUE(page->btnSettings->Activated());
    ParamDict data;
    data.Add("Tab", Tab::Graphics);
    // Leaves the settings first, so that the next call opens them anew with the data instead of
    // finding them already active.
    GUIPager::ToMainMenu();
    GUIPager::SetActivePage("Settings", true, -1, data);
    page->SetActive(true);
    ASSERT_NE(GUIPager::ActivePage()->WindowData(), nullptr);
    // The value is asked for with the type it was added with, Tab and not int.
    EXPECT_EQ(*GUIPager::ActivePage()->WindowData()->Get<Tab>("Tab"), Tab::Graphics);
    EXPECT_EQ(page->CurrentTab(), static_cast<int>(Tab::Graphics));
}

TEST_F(SettingsPageTest, ChooseServerButtonForgetsTheChoiceAndTellsThePlayer) {
    // A choice is stored first; without it the check that the key is gone would prove nothing.
    engine::Prefs::Instance()->SetString(Kroval::Loading::ServerChooser::PREFS_KEY, "Europe");
    page->OnChooseServerClicked();
    EXPECT_FALSE(engine::Prefs::Instance()->HasKey(Kroval::Loading::ServerChooser::PREFS_KEY));
    // Comparing the whole list also shows that the player is told once.
    EXPECT_EQ(messages, std::vector<std::string>{"Server choice reset"});
    // One server in the table: nothing to choose from.
    EXPECT_FALSE(page->transform()->Find("btnChooseServer")->gameObject()->activeSelf());
}

}  // namespace
