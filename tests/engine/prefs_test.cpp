/*
 * Runs the preference store against real files in a temporary folder. Most tests follow one
 * pattern: change values in one store, let it save, then open a second store on the same folder
 * and read back what reached the disk. A store writes pending changes in its destructor, so the
 * inner braces decide when the file is written. Other tests put damaged files, folders or links in
 * the store's way and check three things: what is kept, what is logged and what is thrown.
 */
#include "platform/engine/prefs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"
#include "tests/testing/temp_dir.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using engine::PrefsException;

// Binary mode keeps the bytes as they are, so that damaged files can be compared exactly with what
// was written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a temporary folder and a log capture of its own, so counts of errors and
// warnings start afresh.
class PrefsTest : public testing::Test {
protected:
    kr_test::TempDir dir;
    kr_test::LogCapture log;
};

TEST_F(PrefsTest, ValuesSurviveANewStoreOverTheSameFolder) {
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("GraphicsLevel", 2);
        // INT32_MIN is the edge case: its magnitude does not fit in an int32, so parsing the
        // digits first and negating afterwards would overflow.
        prefs.SetInt("Lowest", INT32_MIN);
        prefs.SetFloat("MusicVolume", 0.3f);
        // Quotes and a line break have to be escaped in the JSON and come back unchanged.
        prefs.SetString("GUID_Europe", "d3f\"quote\"\nline");
        prefs.SetString("Empty", "");
        prefs.Save();
    }
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetInt("GraphicsLevel"), 2);
    EXPECT_EQ(again.GetInt("Lowest"), INT32_MIN);
    // Compared exactly, not within a tolerance: the text in the file must carry enough digits to
    // give back the same float.
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(again.GetString("GUID_Europe"), "d3f\"quote\"\nline");
    EXPECT_TRUE(again.HasKey("Empty"));
    EXPECT_EQ(again.Instance(), &again);
}

// The temporary store dies at the end of its statement, and its destructor does the saving; Save
// is not called here.
TEST_F(PrefsTest, EndOfStoreSavesPendingChanges) {
    { Prefs(dir.Path()).SetInt("WasInBattle", 1); }
    EXPECT_EQ(Prefs(dir.Path()).GetInt("WasInBattle"), 1);
}

TEST_F(PrefsTest, MissingKeyOrOtherTypeGivesTheDefault) {
    Prefs prefs(dir.Path());
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 1.0f);
    prefs.SetString("s", "text");
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetString("missing"), "");
    // A value of another type is not converted: the float 1.0 read as an int gives the default -1,
    // not 1.
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    prefs.Save();
    // 1.0f must come back as a float, not as the integer 1.
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetFloat("f", -1.0f), 1.0f);
    EXPECT_EQ(again.GetInt("f", -1), -1);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.Save();
        prefs.DeleteKey("a");
        // Deleting a key that does not exist does nothing and does not throw.
        prefs.DeleteKey("never there");
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Save();
    }
    {
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        // No Save follows, so the destructor has to treat the emptied store as changed.
        prefs.DeleteAll();
    }
    EXPECT_FALSE(Prefs(dir.Path()).HasKey("b"));
}

TEST_F(PrefsTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    Prefs prefs(dir.Path());
    prefs.SetFloat("v", 0.5f);
    prefs.SetFloat("v", std::numeric_limits<float>::infinity());
    // Infinity has no JSON form, so the call logs one error and leaves 0.5 in place.
    EXPECT_EQ(prefs.GetFloat("v"), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Files a store can meet on disk that it did not write (or that got damaged).
TEST_F(PrefsTest, CorruptFileIsSetAsideAndTheNextSaveIsKept) {
    struct Case {
        std::string text;
        bool keepsA;  // what reads before the damage is kept
    };
    // The first three break after "a" has been read whole, so it is kept. The others hold no
    // object to recover members from.
    const Case corrupt[] = {{"{\"a\": 1,", true}, {"{\"a\": 1, \"b\": \"cut", true}, {"{\"a\": 1 \"b\": 2}", true},
                            {"[1, 2]", false}, {"\x01\x02 binary", false}, {"\"just text\"", false}};
    for (const auto& [text, keepsA] : corrupt) {
        SCOPED_TRACE(text);
        // Starts each case with an empty folder. A prefs.json.corrupt left by the case before
        // would push this one's copy to another name.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        WriteFile(dir / Prefs::kFileName, text);
        log.Clear();
        {
            Prefs prefs(dir.Path());
            EXPECT_EQ(prefs.HasKey("a"), keepsA);
            EXPECT_FALSE(prefs.HasKey("b"));
            EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "corrupt"));
            prefs.SetInt("after", 3);
            prefs.Save();
        }
        // The damaged file is set aside byte for byte, so nothing in it is lost when the new one
        // is written.
        EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt"), text);
        Prefs again(dir.Path());
        EXPECT_EQ(again.GetInt("after"), 3);
        EXPECT_EQ(again.HasKey("a"), keepsA);
    }
}

TEST_F(PrefsTest, AFileCutShortKeepsEveryWholeMember) {
    {
        Prefs prefs(dir.Path());
        prefs.SetString("device", "d-1234");
        prefs.SetInt("level", 7);
        prefs.SetString("nick", "somebody with a long name");
    }
    const std::string whole = ReadFile(dir / Prefs::kFileName);
    // Cuts inside the value of "nick". The keys are both set and sorted in the order device,
    // level, nick, so the cut leaves the first two whole.
    const size_t cut = whole.find("long");
    ASSERT_NE(cut, std::string::npos);
    WriteFile(dir / Prefs::kFileName, whole.substr(0, cut));
    {
        Prefs prefs(dir.Path());
        EXPECT_EQ(prefs.GetString("device"), "d-1234");
        EXPECT_EQ(prefs.GetInt("level"), 7);
        EXPECT_FALSE(prefs.HasKey("nick"));
    }
    // Nothing was set in the scope above, so the recovered values must count as unsaved changes
    // for its destructor to write them.
    EXPECT_EQ(Prefs(dir.Path()).GetString("device"), "d-1234") << "what was recovered is saved again";
}

TEST_F(PrefsTest, AFolderWhereTheFileShouldBeIsAnErrorNotACrash) {
    // Makes a folder with the store's file name and another one inside it, so that it cannot
    // simply be opened or removed as a file.
    std::filesystem::create_directories(dir / Prefs::kFileName / "inside");
    {
        Prefs prefs(dir.Path());
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "cannot read"));
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.SetInt("a", 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.corrupt" / "inside")) << "set aside, not removed";
    EXPECT_EQ(Prefs(dir.Path()).GetInt("a"), 1);
}

TEST_F(PrefsTest, NestingPastAnyStoresDepthEndsTheReadWithoutACrash) {
    // 100000 nested arrays would exhaust the stack of a reader that recurses without a limit. The
    // member "a" comes first, so it is read before the depth is met.
    WriteFile(dir / Prefs::kFileName, "{\"a\": 1, \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.HasKey("deep"));
}

TEST_F(PrefsTest, SecondCorruptFileDoesNotReplaceTheFirstSetAside) {
    WriteFile(dir / Prefs::kFileName, "first");
    { Prefs prefs(dir.Path()); }
    WriteFile(dir / Prefs::kFileName, "second");
    { Prefs prefs(dir.Path()); }
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt"), "first");
    // When the name is already taken, a number is added to it, so the older copy survives.
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt1"), "second");
}

TEST_F(PrefsTest, UnreadableMembersAreDroppedAndTheRestKept) {
    WriteFile(dir / Prefs::kFileName, R"({"ok": 4, "list": [1], "huge": 99999999999, "none": null, "s": "x"})");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("ok"), 4);
    EXPECT_EQ(prefs.GetString("s"), "x");
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_FALSE(prefs.HasKey("none"));
    // One warning for each dropped member: a list, a null, and 99999999999, which is beyond the
    // int32 maximum of 2147483647.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(PrefsTest, OverCapacityThrowsAndChangesNothing) {
    // The second argument is the capacity, 64 here: a 100-character string cannot fit whatever
    // else is stored.
    Prefs prefs(dir.Path(), 64);
    prefs.SetString("small", "value");
    prefs.Save();
    EXPECT_THROW(prefs.SetString("big", std::string(100, 'x')), PrefsException);
    // Replacing a value must fail before the old one is touched; the checks below still find
    // "value" in memory and on disk.
    EXPECT_THROW(prefs.SetString("small", std::string(100, 'x')), PrefsException);
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_EQ(prefs.GetString("small"), "value");
    EXPECT_EQ(Prefs(dir.Path()).GetString("small"), "value");
}

TEST_F(PrefsTest, FullDiskThrowsAndKeepsTheSavedFile) {
    Prefs prefs(dir.Path());
    prefs.SetString("kept", "before");
    prefs.Save();
    const std::string saved = ReadFile(dir / Prefs::kFileName);

    // The temporary file is the one that meets the full disk.
    std::filesystem::create_symlink("/dev/full", dir / "prefs.json.tmp");
    prefs.SetString("kept", "after");
    EXPECT_THROW(prefs.Save(), PrefsException);
    EXPECT_EQ(ReadFile(dir / Prefs::kFileName), saved);
    // symlink_status looks at the link itself; a plain exists would follow it to /dev/full and
    // stay true whether or not the link had gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.json.tmp")));

    // Memory still holds the change, and the next save (with room again) writes it.
    EXPECT_EQ(prefs.GetString("kept"), "after");
    prefs.Save();
    EXPECT_EQ(Prefs(dir.Path()).GetString("kept"), "after");
}

TEST_F(PrefsTest, FolderThatCannotBeMadeIsAnErrorNotACrash) {
    WriteFile(dir / "file", "x");
    // The parent is an ordinary file, so no folder can be made below it. The change is still
    // pending at the end, and the destructor must not let the failure out either.
    Prefs prefs(dir / "file" / "sub");
    prefs.SetInt("a", 1);
    EXPECT_THROW(prefs.Save(), std::runtime_error);
}

TEST_F(PrefsTest, ABackgroundSaveReachesTheFileBeforeTheNextSave) {
    Prefs prefs(dir.Path());
    prefs.SetInt("RequestNumReserved", 101);
    prefs.SaveInBackground();
    // Changed after the background save was started, so two different values are on their way to
    // the same file. Save has to wait for the earlier write or outrank it, or 101 could land last.
    prefs.SetInt("RequestNumReserved", 201);
    prefs.Save();
    EXPECT_TRUE(prefs.FinishBackgroundSave("test"));
    EXPECT_EQ(Prefs(dir.Path()).GetInt("RequestNumReserved"), 201) << "the later save lands last";

    prefs.SetInt("RequestNumReserved", 301);
    prefs.SaveInBackground();
    EXPECT_TRUE(prefs.FinishBackgroundSave("test"));
    EXPECT_EQ(Prefs(dir.Path()).GetInt("RequestNumReserved"), 301);
}

TEST_F(PrefsTest, AFailedBackgroundSaveIsLoggedAndItsChangesStayUnsaved) {
    Prefs prefs(dir.Path());
    prefs.SetString("kept", "before");
    prefs.Save();
    std::filesystem::create_symlink("/dev/full", dir / "prefs.json.tmp");
    prefs.SetString("kept", "after");
    prefs.SaveInBackground();
    EXPECT_FALSE(prefs.FinishBackgroundSave("Http.Manager:"));
    // The text passed to FinishBackgroundSave opens the log line, telling which caller the failed
    // save belongs to. The failure is returned as false and logged, not thrown.
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Http.Manager: can't save the preferences: Prefs: cannot write"));
    EXPECT_EQ(Prefs(dir.Path()).GetString("kept"), "before");

    // The failed write took its temporary file away: the next save writes what it held.
    prefs.SaveInBackground();
    EXPECT_TRUE(prefs.FinishBackgroundSave("test"));
    EXPECT_EQ(Prefs(dir.Path()).GetString("kept"), "after");
}

}  // namespace
