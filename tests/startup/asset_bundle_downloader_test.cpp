/*
 * Runs AssetBundleDownloader against a content server on loopback and judges it by the files in
 * the client's folder, the server's request counts and the captured log. The fixture packs the
 * served tree, starts the server and then gives its address to AssetBundleManager, and a
 * downloader is created after that and driven by pumping until a condition holds. Both folders and
 * the request counts last for a whole test, so a second run behaves like the next launch of the
 * same client. A run that can't finish leaves IsDone false, so tests of such runs wait for a log
 * line, a message or a request count instead.
 */
#include "src/startup/asset_bundle_downloader.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_asset.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tests/startup/bundle_tree.h"
#include "tests/startup/content_server_test.h"
#include "tests/testing/engine_fixture.h"
#include "tools/devserver/content_server.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Title, version and platform, used both as a folder below the served root and as the front of the
// server's request keys. The source URL stops at the version, as the client adds the platform
// folder itself.
constexpr const char* kSet = "ugrastan/1.0.0/Linux";

// Binary mode keeps line ends unconverted, so equal strings mean equal files. A file that can't be
// opened gives "<missing>" instead of an empty string, which tells it apart from a file of no
// bytes.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string("<missing>");
}

// A content server on loopback serving two packed bundles, and the client's bundle folder.
class AssetBundleDownloaderTest : public kr_test::ContentServerTest {
protected:
    // The order counts: the bundles are packed before the server starts, and the URL can be built
    // only once the server exists.
    void SetUp() override {
        const fs::path content = dataDir / "content";
        kr_test::WriteTextFile(content, "common/localization/bundle.json", "{}");
        kr_test::WriteTextFile(content, "common/localization/English.txt", "Hello = Hi");
        kr_test::WriteTextFile(content, "ugrastan/other/bundle.json", "{}");
        // The long text gives the cut-off test a body to stop after 1000 bytes, and gives the hash
        // test a run of n's to alter.
        kr_test::WriteTextFile(content, "ugrastan/other/Note.txt", std::string(20000, 'n'));
        kr_test::PackOrFail(content, served());
        StartContentServer();
        AssetBundleManager::SetSourceAssetBundleURL(server->url() + "/assets/ugrastan/1.0.0");
    }

    fs::path served() const { return dataDir / "served" / kSet; }
    // The client's folder has no title or version level: on Linux, "common/localization" lands at
    // assets/Linux/common/localization.
    fs::path local() const { return dataDir / "assets" / Utility::GetPlatformName(); }
    // A key for the server's request counts, cut-offs and the like, not a path on disk; served()
    // gives the disk path.
    std::string servedPath(const std::string& name) const { return std::string(kSet) + "/" + name; }

    // The previous downloader is destroyed first, so two never work on the same folder at once.
    // Any pointer kept from an earlier call is dead afterwards.
    AssetBundleDownloader* NewDownloader() {
        if (downloader) engine::Object::DestroyImmediate(downloader->gameObject());
        downloader = engine::GameObject::Create("Downloader")->AddComponent<AssetBundleDownloader>();
        return downloader;
    }

    // One whole run of a downloader; false when it never reported done.
    bool Run() {
        AssetBundleDownloader* run = NewDownloader();
        return Pump([run] { return run->IsDone(); });
    }

    // Null until the first NewDownloader call. Its game object owns it, and it outlives Run so
    // that a test can read its results.
    AssetBundleDownloader* downloader = nullptr;
};

TEST_F(AssetBundleDownloaderTest, FirstRunFetchesEveryBundleThenTheManifests) {
    ASSERT_TRUE(Run());
    // Still true after the run is done: it tells that this run had bundles to fetch. A run with
    // nothing to fetch leaves it false.
    EXPECT_TRUE(downloader->IsLoading());
    EXPECT_TRUE(downloader->IsSizeEstimated());
    const auto listed = [this](const char* name) { return static_cast<std::int64_t>(fs::file_size(served() / name)); };
    // The expected total is the two bundles' file sizes. The manifests "Linux" and "Linux.json"
    // are fetched too but add nothing to it.
    EXPECT_EQ(downloader->LoadingBytesFull(), listed("common/localization") + listed("ugrastan/other"));
    EXPECT_EQ(downloader->LoadingBytes(), downloader->LoadingBytesFull());
    for (const char* name : {"common/localization", "ugrastan/other", "Linux", "Linux.json"}) {
        EXPECT_EQ(Bytes(local() / name), Bytes(served() / name)) << name;
    }
    // The path ends above the platform folder, which is the form AssetBundleManager takes as its
    // source directory.
    EXPECT_EQ(downloader->AssetsPath(), (dataDir / "assets").string());
}

TEST_F(AssetBundleDownloaderTest, SecondRunFetchesNoBundle) {
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Run());
    EXPECT_FALSE(downloader->IsLoading());
    EXPECT_EQ(downloader->LoadingBytesFull(), 0);
    // The counts cover both runs, so 1 means that the first run fetched the bundle and the second
    // found its local copy current.
    EXPECT_EQ(server->content()->Requests(servedPath("ugrastan/other")), 1);
    EXPECT_EQ(server->content()->Requests(servedPath("common/localization")), 1);
}

TEST_F(AssetBundleDownloaderTest, ABundleTheServerDroppedIsDeletedAndTheLocalSetStaysWhole) {
    ASSERT_TRUE(Run());
    ASSERT_TRUE(server->content()->DropBundle(kSet, "ugrastan/other"));
    ASSERT_TRUE(Run());
    // Nothing had to be fetched, yet the run still deletes the dropped bundle's file and takes
    // over the server's manifest.
    EXPECT_FALSE(downloader->IsLoading());
    EXPECT_FALSE(fs::exists(local() / "ugrastan/other"));
    EXPECT_TRUE(fs::exists(local() / "common/localization"));
    EXPECT_EQ(Bytes(local() / "Linux"), Bytes(served() / "Linux"));

    // The local manifest follows the server's, so an offline start finds its bundles complete.
    server->Stop();
    ASSERT_TRUE(Run());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Warning, "Local bundle does not exist"));
}

TEST_F(AssetBundleDownloaderTest, WithTheServerDownCompleteLocalBundlesOpen) {
    ASSERT_TRUE(Run());
    server->Stop();
    // Drops the lines of the first, online run, so the counts below belong to the offline one.
    log.Clear();
    ASSERT_TRUE(Run());
    EXPECT_FALSE(downloader->IsLoading());
    // The failed attempts are logged as warnings and the final failure as an error. With a
    // complete local set this still ends as done and without a quit request.
    EXPECT_EQ(log.Count(LogLevel::Warning) >= 3, true);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "[AssetBundleDownloader] Try to redownload..."));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "[AssetBundleDownloader] Can't load "));
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    // Replaces the server URL set by the fixture. It has to come before Initialize, or the
    // manifest would be requested from the stopped server.
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(downloader->AssetsPath());
    const auto manifest = AssetBundleManager::Initialize();
    Frames(1);
    ASSERT_TRUE(manifest->IsDone());
    auto text = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("common/localization", "English");
    Frames(3);
    ASSERT_TRUE(text.isDone());
    ASSERT_NE(text.Result(), nullptr);
    EXPECT_EQ(text.Result()->text(), "Hello = Hi");
}

// A manager pointed at the server itself, with no downloader between them, requests the manifest
// and every bundle from the web; a bundle the server lacks fails with the server's answer.
TEST_F(AssetBundleDownloaderTest, WithoutTheDownloaderTheManagerOpensTheServersBundlesOverTheWeb) {
    // The manifest still lists this bundle, so the load passes the name lookup and a request
    // really goes out, to be answered with 404.
    std::filesystem::remove(served() / "ugrastan" / "other");
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    const auto manifest = AssetBundleManager::Initialize();
    // Web replies take no fixed number of frames, so this test pumps until done where local loads
    // step a set number.
    ASSERT_TRUE(Pump([&] { return manifest->IsDone(); }));
    ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    auto text = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("common/localization", "English");
    ASSERT_TRUE(Pump([&] { return text.isDone(); }));
    ASSERT_NE(text.Result(), nullptr);
    EXPECT_EQ(text.Result()->text(), "Hello = Hi");
    EXPECT_EQ(server->content()->Requests(servedPath("common/localization")), 1);

    auto missing = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("ugrastan/other", "Note");
    ASSERT_TRUE(Pump([&] { return missing.isDone(); }));
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "404"));
}

// Without a message box the game ends at once; with one, the critical message stays until its
// button ends the game.
TEST_F(AssetBundleDownloaderTest, FirstRunWithTheServerDownCantStart) {
    server->Stop();
    NewDownloader();
    ASSERT_TRUE(Pump([this] { return log.Contains(LogLevel::Error, AssetBundleDownloader::kCantDownload); }));
    // The quit request may come after the error line, so a few more frames run before it is
    // checked.
    Frames(2);
    EXPECT_FALSE(downloader->IsDone());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(AssetBundleDownloaderTest, FirstRunWithTheServerDownShowsTheCriticalMessageUntilItsButton) {
    engine::GameObject* root = engine::GameObject::Create("MessageBox");
    root->SetActive(false);
    MessageBox* box = root->AddComponent<MessageBox>();
    root->SetActive(true);
    server->Stop();
    NewDownloader();
    ASSERT_TRUE(Pump([box] { return box->Current() != nullptr; }));
    EXPECT_EQ(box->Current()->type, MessageBox::Type::Critical);
    EXPECT_EQ(box->Current()->text, AssetBundleDownloader::kCantDownload);
    // Ten frames without a quit request show that the message waits for its button and doesn't
    // time out within them.
    Frames(10);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    box->OnButtonPushed(nullptr);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(downloader->IsDone());
}

// A server without the title's set names its manifest as the missing bundle; a server that cannot
// be reached names none, as nothing told the client a bundle is missing.
TEST_F(AssetBundleDownloaderTest, AServerWithoutTheSetNamesItsManifestAsMissing) {
    // No set was packed for this title, so the server answers but has no manifest to give.
    AssetBundleManager::SetSourceAssetBundleURL(server->url() + "/assets/gorvint/1.0.0");
    NewDownloader();
    ASSERT_TRUE(Pump([this] { return log.Contains(LogLevel::Error, AssetBundleDownloader::kCantDownload); }));
    const std::string platform = Utility::GetPlatformName();
    // The platform name comes twice, first as the folder and then as the manifest file named after
    // it: on Linux the address ends in gorvint/1.0.0/Linux/Linux.
    EXPECT_EQ(downloader->MissingBundle(), server->url() + "/assets/gorvint/1.0.0/" + platform + "/" + platform);
    EXPECT_FALSE(downloader->IsDone());

    server->Stop();
    NewDownloader();
    // The first half logged the same error. Without this the pump would stop at once on the old
    // line, before the new downloader had tried anything.
    log.Clear();
    ASSERT_TRUE(Pump([this] { return log.Contains(LogLevel::Error, AssetBundleDownloader::kCantDownload); }));
    EXPECT_EQ(downloader->MissingBundle(), "");
}

// Takes the whole server fixture and adds one bundle name as the parameter, so each name runs as
// its own test with fresh folders.
class UnsafeBundleNameTest : public AssetBundleDownloaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnsafeBundleNameTest, IsRefusedBeforeAnyFileIsWritten) {
    // The ordinary bundle comes first and the refused name second. One bad name must stop the
    // whole set, so even the ordinary bundle is never requested.
    const engine::AssetBundleManifest manifest({{"common/localization", engine::Hash128::OfBytes("a"), {}},
                                                {GetParam(), engine::Hash128::OfBytes("b"), {}}});
    // A bundle written by hand, whose single asset is the manifest. The manifest is held as a
    // string inside the bundle's JSON, hence the two dump calls.
    const Json bundle{{"bundle", 1},
                      {"name", "Linux"},
                      {"assets", Json::array({Json{{"name", "AssetBundleManifest"}, {"kind", "manifest"},
                                                   {"text", manifest.ToJson().dump()}}})}};
    kr_test::WriteTextFile(served(), "Linux", bundle.dump());
    NewDownloader();
    ASSERT_TRUE(Pump([this] { return log.ContainsPart(LogLevel::Error, "[AssetBundleDownloader] Refused the bundle name"); }));
    Frames(2);
    EXPECT_FALSE(downloader->IsLoading());
    EXPECT_FALSE(fs::exists(local() / "Linux"));
    EXPECT_FALSE(fs::exists(local() / "common/localization"));
    EXPECT_EQ(server->content()->Requests(servedPath("common/localization")), 0);
}

// The names differ in kind: a step up, an absolute path, a step up after a plain folder, the
// manifest's own JSON file, an empty path step and a control character.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeBundleNameTest,
                         ::testing::Values("../evil", "/etc/evil", "a/../../evil", "Linux.json", "a//b", "bad\nname"));

TEST_F(AssetBundleDownloaderTest, ADownloadCutOffMidFileLeavesNothingUnderItsNameAndIsFetchedNextTime) {
    server->content()->CutOff(servedPath("ugrastan/other"), 1000);
    AssetBundleDownloader* first = NewDownloader();
    // Waiting for the warning stops the test after a failed attempt, while the downloader is still
    // unfinished.
    ASSERT_TRUE(Pump([this] { return log.ContainsPart(LogLevel::Warning, "Error while loading"); }));
    ASSERT_FALSE(first->IsDone());
    EXPECT_FALSE(fs::exists(local() / "ugrastan/other"));
    // Neither the final name nor the ".part" name may remain, so a cut-off body can't be taken for
    // a bundle later.
    EXPECT_FALSE(fs::exists(local() / "ugrastan/other.part"));
    // The run ends here; the manifests come last, so none claims the missing bundle.
    EXPECT_FALSE(fs::exists(local() / "Linux"));

    // Zero lifts the cut-off, and the run below gets the whole file. That run also destroys the
    // downloader held in first.
    server->content()->CutOff(servedPath("ugrastan/other"), 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Bytes(local() / "ugrastan/other"), Bytes(served() / "ugrastan/other"));
    EXPECT_EQ(Bytes(local() / "Linux"), Bytes(served() / "Linux"));
}

TEST_F(AssetBundleDownloaderTest, ABundleWithoutItsListedHashIsRetriedAndNeverTakesItsName) {
    std::string changed = Bytes(served() / "ugrastan/other");
    // Four letters are swapped for four others, so the length stays the same and just the hash
    // gives the change away. The served manifest keeps the old hash.
    changed.replace(changed.find("nnnn"), 4, "mmmm");
    kr_test::WriteTextFile(served(), "ugrastan/other", changed);
    NewDownloader();
    // A second request proves the retry, and by then the first body has been checked and turned
    // down.
    ASSERT_TRUE(Pump([this] { return server->content()->Requests(servedPath("ugrastan/other")) >= 2; }));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "does not have the hash"));
    EXPECT_FALSE(downloader->IsDone());
    EXPECT_FALSE(fs::exists(local() / "ugrastan/other"));
    // The bundle with the right hash keeps its place although the run as a whole isn't done.
    EXPECT_TRUE(fs::exists(local() / "common/localization"));
}

}  // namespace
