/*
 * Checks how a Game value, a bit mask of titles and store builds, is tested, stripped, converted
 * to an Interface and used to look up per-title data. Most tests run table rows through static
 * GameData functions, and some first switch the build with SetCurrentGame. The bundle tests go
 * through engine::Device instead: they compare the fallback values with those of a device that
 * answers. The fixture captures the log and removes the installed device afterwards.
 */
#include "src/data/game_titles.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "src/core/title_lookup.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

// A phone whose platform answers every query.
class AnsweringDevice : public engine::Device {
public:
    std::optional<std::string> PackageName() override { return "com.example.phone"; }
    // Only the id that PackageName returns has a version, so reading "7.1" proves that the version
    // was asked for with that id.
    std::optional<std::string> VersionName(std::string_view packageId) override {
        return packageId == "com.example.phone" ? std::optional<std::string>("7.1") : std::nullopt;
    }
    std::optional<bool> HasLaunchIntent(std::string_view packageId) override { return packageId == "com.installed"; }
    std::optional<LocaleParts> DefaultLocale() override { return LocaleParts{"ru", "RU"}; }
};

class GameTitlesTest : public kr_test::EngineTest {
protected:
    // The device is global, so it is removed here; otherwise an AnsweringDevice installed by one
    // test would go on answering in the next.
    ~GameTitlesTest() override { engine::Device::Set(nullptr); }
};

// One pair of masks; shares tells whether the two have at least one bit in common.
struct MaskCase {
    Game source;
    Game mask;
    bool shares;
};

TEST(GameTitles, MaskTestsShareAnyBit) {
    // A title matches itself, its group and its store bit. Undefined matches nothing because it
    // shares no bit with the source, and plain Ugrastan fails against STORE_FLAGS because it
    // carries no store bit, while UgrastanAmazon matches AmazonBuild.
    const MaskCase cases[] = {
        {Game::Ugrastan, Game::Cars, true},
        {Game::Ugrastan, Game::Ugrastan, true},
        {Game::Ugrastan, Game::Tanks, false},
        {Game::Ugrastan, Game::Undefined, false},
        {Game::Ugrastan, Game::All, true},
        {Game::UgrastanAmazon, Game::AmazonBuild, true},
        {Game::Ugrastan, GameTitles::STORE_FLAGS, false},
        {Game::LokmaraXiaomi, Game::Tanks, true},
        {Game::Yorvath, Game::Aircrafts, true},
        {Game::Dolquay, Game::All, true},
        {Game::Polvane | Game::Corvell, Game::Corvell, true},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(GameData::IsGame(c.source, c.mask), c.shares)
            << EnumNames::Name(c.source) << " & " << EnumNames::Name(c.mask);
    }
}

TEST(GameTitles, ThisBuildIsUgrastanAndACar) {
    EXPECT_EQ(GameData::CurrentGame(), Game::Ugrastan);
    EXPECT_TRUE(GameData::IsGame(Game::Cars));
    EXPECT_TRUE(GameData::IsGame(Game::Ugrastan));
    EXPECT_FALSE(GameData::IsGame(Game::Tanks));
    EXPECT_FALSE(GameData::IsGame(Game::Undefined));
    EXPECT_EQ(GameData::CurInterface(), Interface::Ugrastan);
    EXPECT_EQ(TitleLookup::CurInterface(), 8);
}

// One title: cleared is the game without its store bit, and withoutFlags is true where the game
// had none to begin with.
struct TitleCase {
    Game game;
    Game cleared;
    bool withoutFlags;
    Interface iface;
};

TEST(GameTitles, StoreBitsClearAndTitlesConvert) {
    const TitleCase cases[] = {
        {Game::UgrastanAmazon, Game::Ugrastan, false, Interface::Ugrastan},
        {Game::LokmaraXiaomi, Game::Lokmara, false, Interface::Lokmara},
        {Game::Dunmire, Game::Dunmire, true, Interface::Dunmire},
        {Game::GorvintAmazon, Game::Gorvint, false, Interface::Gorvint},
        {Game::Zundrak, Game::Zundrak, true, Interface::Zundrak},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(EnumNames::Name(c.game));
        EXPECT_EQ(GameData::ClearGameFlags(c.game), c.cleared);
        EXPECT_EQ(GameData::IsGameWithoutFlags(c.game), c.withoutFlags);
        EXPECT_EQ(GameData::GameToInterface(c.game), c.iface);
        // The way back cannot restore the store bit: UgrastanAmazon becomes Interface::Ugrastan
        // and then plain Ugrastan, so the result is compared with cleared and not with game.
        EXPECT_EQ(GameData::InterfaceToGame(c.iface), c.cleared);
    }
    // Pins the number itself, 1 << 16. The comparisons by name above would still pass if the enum
    // were renumbered.
    EXPECT_EQ(static_cast<int>(GameData::InterfaceToGame(Interface::Dunmire)), 65536);
}

TEST(GameTitles, GroupsAndUndefinedHaveNoInterface) {
    // The conversion needs exactly one title. A group, no title at all and two titles joined by |
    // each throw.
    for (const Game game : {Game::Cars, Game::Undefined, Game::All, Game::Polvane | Game::Corvell}) {
        EXPECT_THROW(GameData::GameToInterface(game), std::invalid_argument) << EnumNames::Name(game);
    }
}

TEST_F(GameTitlesTest, GameForPlatformSwapsTheStoreBit) {
    // The old store bit goes before the new one is added: ZundrakAmazon with XiaomiBuild must not
    // keep its Amazon bit. Undefined as the platform adds nothing and leaves the plain title.
    EXPECT_EQ(GameData::GetGameForPlatform(Game::ZundrakAmazon, Game::XiaomiBuild), Game::Zundrak | Game::XiaomiBuild);
    EXPECT_EQ(GameData::GetGameForPlatform(Game::Lokmara, Game::XiaomiBuild), Game::LokmaraXiaomi);
    EXPECT_EQ(GameData::GetGameForPlatform(Game::UgrastanAmazon, Game::Undefined), Game::Ugrastan);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Dunmire is a title and not a store bit, so it is refused with an error, yet the Amazon bit
    // is still cleared from the result. This call stays below the check that no error was logged.
    EXPECT_EQ(GameData::GetGameForPlatform(Game::UgrastanAmazon, Game::Dunmire), Game::Ugrastan);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CANT ADD Dunmire to Ugrastan. RESULT WILL BE MEANINGLESS!"));
}

TEST(GameTitles, ShortNamesFromTheTableElseCapitals) {
    EXPECT_EQ(GameData::GetInterfaceShortName(Interface::Gorvint), "GV");
    EXPECT_EQ(GameData::GetInterfaceShortName(Interface::Dolquay), "DQ");
    EXPECT_EQ(GameData::InterfaceShortName(), "UG");
    // A number cast to Interface gives an empty name here and does not throw.
    EXPECT_EQ(GameData::GetInterfaceShortName(static_cast<Interface>(42)), "");
}

struct BuildCase {
    Game build;
    Interface iface;
    int tutorialVehicle;
    int tutorialCamo;
    std::string vehicleType;
};

TEST(GameTitles, PerTitleLookupsFollowTheBuild) {
    const BuildCase cases[] = {
        {Game::Ugrastan, Interface::Ugrastan, 8, 14, "Tank"},
        {Game::LokmaraXiaomi, Interface::Lokmara, 9, 0, "Tank"},
        {Game::Gorvint, Interface::Gorvint, 15, 0, "Helicopter"},
        {Game::DunmireAmazon, Interface::Dunmire, 15, 0, "PQ_car"},
        {Game::Zundrak, Interface::Zundrak, 15, 0, "tank"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(EnumNames::Name(c.build));
        // The build can be switched at run time, and the lookups below must follow it without
        // being told again. Store builds such as LokmaraXiaomi read the values of their plain
        // title.
        GameData::SetCurrentGame(c.build);
        EXPECT_EQ(GameData::CurInterface(), c.iface);
        EXPECT_EQ(GameData::CurrentTutorialVehicleId(), c.tutorialVehicle);
        EXPECT_EQ(GameData::CurrentTutorialCamoId(), c.tutorialCamo);
        EXPECT_EQ(GameData::CurrentVehicleTypeString(), c.vehicleType);
        // The free vehicle and its camo are the same for the five builds, so they are not columns
        // of the table.
        EXPECT_EQ(GameData::CurGameFreeVehicleId(), 6);
        EXPECT_EQ(GameData::CurGameFreeVehicleCamoId(), 11);
    }
}

// Reads the tables directly, without the fallbacks of GameData: a key that has no row gives
// nullopt. The check on front() pins the order of the rows as well as their content.
TEST(GameTitles, TablesKeepTheirRowsAsGiven) {
    const auto bundleIdOf = [](Game game) {
        return GameTitles::Lookup<Game, std::string_view>(GameTitles::androidBundleIds, game);
    };
    EXPECT_EQ(bundleIdOf(Game::QuibbitAmazon), "com.krovalgames.quibbitboomam");
    EXPECT_EQ(bundleIdOf(Game::CorvellAmazon), "com.krovalgames.corvell");
    EXPECT_EQ(bundleIdOf(Game::DolquayAmazon), std::nullopt);
    EXPECT_EQ(GameTitles::vehicleTypeStrings.front().first, Game::Gorvint);
    const auto folder = GameTitles::Lookup<Interface, std::string_view>(GameTitles::assetsProjectFolder, Interface::Dunmire);
    EXPECT_EQ(folder, "10_DUN_MIRE");
}

TEST_F(GameTitlesTest, UnknownTitleIsLoggedAndReadsPolvane) {
    // AmazonBuild is a store bit without a title. CurInterface then reports Polvane and an error
    // is logged, unlike GameToInterface, which throws for a value that is not a single title.
    GameData::SetCurrentGame(Game::AmazonBuild);
    EXPECT_EQ(GameData::CurInterface(), Interface::Polvane);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown Interface!!!"));
}

TEST(GameTitles, HangarSceneNameByVipAndNewYear) {
    EXPECT_EQ(GameData::GetHangarSceneName(false), "scnh_ug_standart");
    EXPECT_EQ(GameData::GetHangarSceneName(true), "scnh_ug_premium");
    GameData::isNewYear = true;
    EXPECT_EQ(GameData::GetHangarSceneName(true), "scnh_ug_premium_ny");
    // HangarSceneName takes no argument and reads the VIP state from the profile, so clearing the
    // flag turns "premium" into "standart" while the New Year suffix stays.
    ProfileInfo::isPlayerVIP = false;
    EXPECT_EQ(GameData::HangarSceneName(), "scnh_ug_standart_ny");
}

TEST_F(GameTitlesTest, PlatformWithoutAnswersFallsBack) {
    EXPECT_EQ(GameData::GetBundleId(), "com.krovalgames.ugrastan");
    EXPECT_FALSE(GameData::IsPackageIntalled("com.krovalgames.lokmara"));

    // Without an answer from the platform the version comes from the GameData component, so one
    // must exist before GetBundleVersion is called.
    auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->playerBundleVersion = "3.4.5";
    EXPECT_EQ(GameData::GetBundleVersion(), "3.4.5");
    // Cached: a later answer of the platform changes nothing.
    engine::Device::Set(std::make_unique<AnsweringDevice>());
    EXPECT_EQ(GameData::GetBundleId(), "com.krovalgames.ugrastan");
    EXPECT_EQ(GameData::GetBundleVersion(), "3.4.5");
}

TEST_F(GameTitlesTest, PlatformAnswersAreTaken) {
    // The device must be in place before the first GetBundleId or GetBundleVersion, because the
    // first answer is cached.
    engine::Device::Set(std::make_unique<AnsweringDevice>());
    EXPECT_EQ(GameData::GetBundleId(), "com.example.phone");
    EXPECT_EQ(GameData::GetBundleVersion(), "7.1");
    EXPECT_TRUE(GameData::IsPackageIntalled("com.installed"));
    EXPECT_FALSE(GameData::IsPackageIntalled("com.other"));
}

TEST(GameTitles, StoreBuildFallsBackToItsOwnId) {
    GameData::SetCurrentGame(Game::ZundrakAmazon);
    // The fallback goes by the whole build with its store bit, hence the id ending in "am".
    EXPECT_EQ(GameData::GetBundleId(), "com.krovalgames.zundrakam");
}

}  // namespace
