// The profile's saves against the devserver, over loopback: folding, restarts and failures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/upward_link.h"
#include "src/server/client_services.h"
#include "src/data/profile_info.h"
#include "src/server/profile_server_link.h"
#include "src/server/response.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;

// The counters never go back to zero, so a test that starts counting midway has to remember the
// value it began with.
struct CountedRecord : Http::AnalyticsRecord {
    void Identify() override { ++identified; }
    void Refresh() override { ++refreshed; }
    int identified = 0;
    int refreshed = 0;
};

// Each test starts with the default profile and a clock at 1000; the stamps expected below build
// on that value.
class ProfileSaveServer : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<ProfileServer>::Install(&link);
        StartServer();
        ProfileInfo::LoadDefaults();
        GameData::SetCurrentTimeStamp(1000.0);
    }
    void TearDown() override {
        kr_test::ServerTest::TearDown();
        // The link is a member of this fixture, so the installed pointer must be cleared before
        // the fixture is destroyed.
        UpwardLink<ProfileServer>::Install(nullptr);
        UpwardLink<Http::AnalyticsRecord>::Install(nullptr);
    }

    Http::ProfileServerLink link;

    // Keeps the server's order, so index 0 is the first request to that path. A new server has an
    // empty history: after a restart the indexes and Saves() start from zero again.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    std::size_t Saves() const { return Received("/player/save").size(); }
    Json SavedData(std::size_t index) const { return Json::parse(Received("/player/save").at(index).fields.at("data")); }

    // A save whose callback records "<name>: <success>, <saves the server had seen>".
    ProfileInfo::SaveCallback Recorder(std::string name) {
        // Saves() is evaluated when the callback runs, so "A: ok, 2" means that two saves had
        // reached the server by the time A was answered.
        return [this, name](Http::Response*, bool success) {
            calls.push_back(name + ": " + (success ? "ok" : "failed") + ", " + std::to_string(Saves()));
        };
    }
    // Saves and waits for the answer.
    void SaveAndWait(const std::string& name) {
        const std::size_t before = calls.size();
        ProfileInfo::SaveToServer(Recorder(name));
        // Any new entry in calls ends the wait, so a failed save does too. A failed ASSERT leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(Pump([&] { return calls.size() > before; }));
    }

    std::vector<std::string> calls;
};

// The first save is sent at once; those asked while it is in flight share one repeat. The repeat
// takes the profile as it stands when it goes out, so it carries Silver 33 and not the 11 set in
// between.
TEST_F(ProfileSaveServer, SavesAskedInFlightFoldIntoOneRepeatWithTheDataOfItsSending) {
    ProfileInfo::SaveToServer(Recorder("first"));
    ProfileInfo::silver = 11;
    ProfileInfo::SaveToServer(Recorder("A"));
    ProfileInfo::SaveToServer(nullptr);
    ProfileInfo::silver = 33;
    ProfileInfo::SaveToServer(Recorder("C"));

    ASSERT_TRUE(Pump([&] { return calls.size() == 3; }));
    // The condition is never true, so this pumps for its whole limit and gives an unwanted third
    // save time to show up.
    Pump([] { return false; }, 30);

    EXPECT_EQ(calls, (std::vector<std::string>{"first: ok, 1", "A: ok, 2", "C: ok, 2"}));
    ASSERT_EQ(Saves(), 2u);
    EXPECT_EQ(SavedData(0)["Silver"], 5000);
    EXPECT_EQ(SavedData(1)["Silver"], 33);
    EXPECT_FALSE(ProfileInfo::m_isSaveToServerActive);
    EXPECT_TRUE(ProfileInfo::m_awaitedSaveCallbacks.empty());
}

// The repeat already has its data when E is asked, so it cannot cover E and a third save must
// follow. A is answered together with E, with three saves seen, and not when the repeat it was
// waiting for comes back.
TEST_F(ProfileSaveServer, SaveAskedDuringTheRepeatCausesOneMoreRepeat) {
    ProfileInfo::SaveToServer(Recorder("first"));
    ProfileInfo::SaveToServer(Recorder("A"));
    ASSERT_TRUE(Pump([&] { return calls.size() == 1; }));
    // The repeat is in flight now.
    ASSERT_TRUE(ProfileInfo::m_isSaveToServerActive);
    ProfileInfo::SaveToServer(Recorder("E"));

    ASSERT_TRUE(Pump([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first: ok, 1", "A: ok, 3", "E: ok, 3"}));
    EXPECT_EQ(Saves(), 3u);
}

TEST_F(ProfileSaveServer, ARepeatThatCannotBeSentAnswersItsWaitingCallbacksAsFailed) {
    // The game server client goes away after the first post.
    struct GoneAfterFirstPost : Http::ProfileServerLink {
        // The first call sees posts at 0 and is forwarded; later ones send nothing and never call
        // the handler, so false is the only sign that the callbacks must be answered.
        bool Post(std::string_view path, const Fields& fields, AnswerHandler handler) override {
            return posts++ == 0 && ProfileServerLink::Post(path, fields, std::move(handler));
        }
        int posts = 0;
    } goneAfterFirst;
    UpwardLink<ProfileServer>::Install(&goneAfterFirst);
    ProfileInfo::SaveToServer(Recorder("first"));
    ProfileInfo::SaveToServer(Recorder("A"));
    ProfileInfo::SaveToServer(Recorder("B"));

    ASSERT_TRUE(Pump([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first: ok, 1", "A: failed, 1", "B: failed, 1"}));
    // If this flag stayed set, the next save would be taken for one asked in flight and would wait
    // for an answer that never comes.
    EXPECT_FALSE(ProfileInfo::m_isSaveToServerActive);
    EXPECT_TRUE(ProfileInfo::m_awaitedSaveCallbacks.empty());
    // The next save is sent again once there is a client.
    UpwardLink<ProfileServer>::Install(&link);
    SaveAndWait("later");
    EXPECT_EQ(calls.back(), "later: ok, 2");
}

// The stamp sent with a save becomes lastTimestamp of the following one: the save at 1000 leaves
// 1000 behind, the save at 1500 sends 1000 and then leaves 1500.
TEST_F(ProfileSaveServer, AnswerWithoutProfileKeepsTheSentStampForTheNextSave) {
    SaveAndWait("first");
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 1000);
    GameData::SetCurrentTimeStamp(1500.0);
    SaveAndWait("second");
    EXPECT_EQ(Received("/player/save").at(1).fields.at("lastTimestamp"), "1000");
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 1500);
}

TEST_F(ProfileSaveServer, ASaveThatBringsTheStoredProfileIdentifiesThePlayerAndProfileChangesOnlyRefresh) {
    CountedRecord record;
    UpwardLink<Http::AnalyticsRecord>::Install(&record);
    SaveAndWait("new player");
    EXPECT_EQ(record.identified, 0) << "nothing came back to load";
    // With a stamp of 0 the client looks older than the profile the server stored at 1000, so this
    // save's answer brings that profile and it is loaded.
    ProfileInfo::lastProfileSaveTimestamp = 0;
    GameData::SetCurrentTimeStamp(2000.0);
    SaveAndWait("stale client");
    EXPECT_EQ(record.identified, 1);

    server->SetAnswerExtra("/player/rateGame", {{"profileChanges", {{"Silver", 1}}}});
    // The new player's first save told its garage already.
    const int refreshed = record.refreshed;
    bool answered = false;
    manager->RateThisGame([&](Http::Response&) { answered = true; }, nullptr);
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(record.refreshed, refreshed + 1);
    EXPECT_EQ(record.identified, 1);
}

TEST_F(ProfileSaveServer, RestartedClientAndServerGetTheSavedProfileBack) {
    SaveAndWait("new player");
    ASSERT_FALSE(ProfileInfo::AppGuid().empty());
    ProfileInfo::fuel = 4.0;
    // Money is the server's: the save does not write it.
    ProfileInfo::silver = 4321;
    ProfileInfo::launchesCount = 3;
    ProfileInfo::isInvert = true;
    ProfileInfo::lastMapId = 7;
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    // The restarted client saves at 3000 but must end up with this 2000, which shows that it took
    // over the stored profile's stamp and not the time of its own request.
    GameData::SetCurrentTimeStamp(2000.0);
    SaveAndWait("progress");

    // A new devserver over the same data folder, and a client that starts from nothing.
    server->Stop();
    StartServer();
    ProfileInfo::appGUID.clear();
    ProfileInfo::silver = 0;
    ProfileInfo::isInvert = false;
    const engine::Task<> load = ProfileInfo::Load();
    ASSERT_TRUE(Pump([&] { return load.isDone(); }));
    ASSERT_EQ(ProfileInfo::Silver(), ProfileInfo::START_SILVER);
    GameData::SetCurrentTimeStamp(3000.0);
    SaveAndWait("restarted");

    EXPECT_EQ(Received("/player/save").at(0).fields.at("lastTimestamp"), "0");
    EXPECT_EQ(calls.back(), "restarted: ok, 1");
    EXPECT_EQ(ProfileInfo::Fuel(), 4.0);
    EXPECT_EQ(ProfileInfo::Silver(), ProfileInfo::START_SILVER);
    EXPECT_EQ(ProfileInfo::launchesCount, 3);
    EXPECT_TRUE(ProfileInfo::isInvert);
    EXPECT_EQ(ProfileInfo::lastMapId, 7);
    EXPECT_TRUE(ProfileInfo::IsBattleTutorialCompleted());
    EXPECT_FALSE(ProfileInfo::PlayerName().empty());
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 2000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Profile data load success"));

    // The stored profile was not overwritten by the defaults of the restarted client.
    ProfileInfo::fuel = 6.0;
    SaveAndWait("after load");
    EXPECT_EQ(Received("/player/save").at(1).fields.at("lastTimestamp"), "2000");
    server->Stop();
    StartServer();
    // Defaults again, this time without going through Load. Fuel can come back as 6.0 only if the
    // save made after the load was stored, since the one before the restart held 4.0.
    ProfileInfo::LoadDefaults();
    SaveAndWait("again");
    EXPECT_EQ(ProfileInfo::Fuel(), 6.0);
}

TEST_F(ProfileSaveServer, FailedSaveKeepsTheProfileAndTheNextSaveCarriesEverything) {
    SaveAndWait("first");
    server->SetFault("/player/save", {Kind::Status0, 1000});
    ProfileInfo::silver = 1234;
    ProfileInfo::isVoiceDisabled = true;
    GameData::SetCurrentTimeStamp(1100.0);
    SaveAndWait("failing");

    // The count is 2 because the failing save did reach the server; only its answer had status 0.
    EXPECT_EQ(calls.back(), "failing: failed, 2");
    EXPECT_EQ(ProfileInfo::Silver(), 1234);
    EXPECT_TRUE(ProfileInfo::isVoiceDisabled);
    // The stamp moves only on success, so the later save names 1000 again and not 1100.
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 1000);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Save profile data fail: "));
    ASSERT_TRUE(Pump([&] { return !Received("/player/log").empty(); }));
    const auto report = Received("/player/log").at(0).fields;
    EXPECT_EQ(report.at("location"), "profile");
    EXPECT_EQ(report.at("action"), "savingFailed");
    EXPECT_EQ(Json::parse(report.at("clientData"))["Silver"], 1234);
    EXPECT_FALSE(report.at("error").empty());

    server->ClearFaults();
    GameData::SetCurrentTimeStamp(1200.0);
    SaveAndWait("later");
    EXPECT_EQ(calls.back(), "later: ok, 3");
    const auto later = Received("/player/save").at(2).fields;
    EXPECT_EQ(later.at("lastTimestamp"), "1000");
    EXPECT_EQ(Json::parse(later.at("data"))["Silver"], 1234);
    EXPECT_EQ(Json::parse(later.at("data"))["VoiceDisabled"], true);
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 1200);
}

TEST_F(ProfileSaveServer, ProfileThatDoesNotLoadFailsTheSaveWithoutLoggingTheDeviceId) {
    // The profile has a timestamp and a player id but no data, so the answer arrives intact and
    // only loading it fails. That is why the report has a response but no error field.
    server->SetAnswerExtra("/player/save", {{"profile", {{"timestamp", 5}, {"playerId", 2}}}, {"device", "handed-out"}});
    SaveAndWait("broken profile");

    EXPECT_EQ(calls.back(), "broken profile: failed, 1");
    const std::string device = ProfileInfo::AppGuid();
    ASSERT_FALSE(device.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Can't get 'data', 'timestamp' or 'playerId' from profile data for loading!"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, R"(Can't load profile! result: )"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, R"("device":"***")"));
    for (const auto& entry : log.Entries()) {
        if (entry.text.starts_with("Can't load profile!")) {
            EXPECT_EQ(entry.text.find(device), std::string::npos);
        }
    }
    ASSERT_TRUE(Pump([&] { return !Received("/player/log").empty(); }));
    const auto report = Received("/player/log").at(0).fields;
    EXPECT_EQ(report.at("action"), "savingFailed");
    EXPECT_EQ(report.at("response").find(device), std::string::npos);
    EXPECT_EQ(report.count("error"), 0u);
    // Nothing was loaded, so neither the stamp 5 from the answer nor the sent 1000 is taken over.
    EXPECT_EQ(ProfileInfo::lastProfileSaveTimestamp, 0);
}

}  // namespace
