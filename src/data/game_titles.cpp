/*
 * Answers which title and store this process acts as, and derives ids, names and scene names from
 * that. The answers start from g_currentGame, a set of bits holding a title and possibly a store.
 * Title questions test its bits, while most table lookups strip the store bits first. CurInterface
 * turns the bits into one Interface value, which also feeds the hangar scene name. SetCurrentGame
 * changes later answers, except a bundle id that GetBundleId has already cached.
 */
#include "src/data/game_titles.h"

#include <cctype>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/system_info.h"
#include "src/core/title_lookup.h"
#include "src/data/profile_info.h"

// The title of this build; a build for another title or store defines its own flag value.
#ifndef KR_CURRENT_GAME
#define KR_CURRENT_GAME 4
#endif

namespace {

// Starts as the build constant, but SetCurrentGame can replace it at run time, so code should read
// it afresh and not keep a copy.
Game g_currentGame = static_cast<Game>(KR_CURRENT_GAME);

// The order in which `CurInterface` tests the title bits; the first set one decides.
constexpr std::pair<Game, Interface> kInterfaceOrder[] = {
    {Game::Polvane, Interface::Polvane}, {Game::Zundrak, Interface::Zundrak}, {Game::Quibbit, Interface::Quibbit},
    {Game::Corvell, Interface::Corvell}, {Game::Dunmire, Interface::Dunmire}, {Game::Yorvath, Interface::Yorvath},
    {Game::Vyndral, Interface::Vyndral}, {Game::Gorvint, Interface::Gorvint}, {Game::Lokmara, Interface::Lokmara},
    {Game::Ugrastan, Interface::Ugrastan}, {Game::Dolquay, Interface::Dolquay},
};

// Core asks which title this is through its lookup, installed with the library.
[[maybe_unused]] const bool kTitleLinked = [] {
    // Hands over a function, not a value, so each call works out the title again and follows
    // SetCurrentGame. The surrounding constant exists only to run this during static
    // initialization.
    TitleLookup::Install([] { return static_cast<std::int32_t>(GameTitles::CurInterface()); });
    return true;
}();

}  // namespace

// Rows are keyed by the bare title, so a key that still carries a store bit finds nothing; callers
// clear the store flags first.
const std::array<std::pair<Game, std::int32_t>, 11> GameTitles::freeVehicleIds{{
    {Game::Zundrak, 6}, {Game::Polvane, 6}, {Game::Quibbit, 6}, {Game::Corvell, 6}, {Game::Dunmire, 6},
    {Game::Yorvath, 6}, {Game::Gorvint, 6}, {Game::Lokmara, 6}, {Game::Ugrastan, 6}, {Game::Vyndral, 6},
    {Game::Dolquay, 6},
}};

const std::array<std::pair<Game, std::int32_t>, 11> GameTitles::freeVehicleCamos{{
    {Game::Zundrak, 11}, {Game::Polvane, 11}, {Game::Quibbit, 11}, {Game::Corvell, 11}, {Game::Dunmire, 11},
    {Game::Yorvath, 11}, {Game::Gorvint, 11}, {Game::Lokmara, 11}, {Game::Ugrastan, 11}, {Game::Vyndral, 11},
    {Game::Dolquay, 11},
}};

const std::array<std::pair<Game, std::string_view>, 11> GameTitles::vehicleTypeStrings{{
    {Game::Gorvint, "Helicopter"}, {Game::Zundrak, "tank"},     {Game::Lokmara, "Tank"},
    {Game::Quibbit, "tank"},       {Game::Dunmire, "PQ_car"},   {Game::Yorvath, "aircraft"},
    {Game::Vyndral, "aircraft"},   {Game::Polvane, "SFTank"},   {Game::Corvell, "ship"},
    {Game::Ugrastan, "Tank"},      {Game::Dolquay, "Ship"},
}};

// Unlike the other Game tables, this one is searched with the store bits left in, so a store build
// needs its own row even where the id equals the plain one, as for Corvell.
const std::array<std::pair<Game, std::string_view>, 22> GameTitles::androidBundleIds{{
    {Game::Zundrak, "com.krovalgames.zundrak"},
    {Game::Polvane, "com.krovalgames.polvane"},
    {Game::Quibbit, "com.krovalgames.quibbitboom"},
    {Game::Corvell, "com.krovalgames.corvell"},
    {Game::Yorvath, "com.krovalgames.yorvath"},
    {Game::Vyndral, "com.krovalgames.vyndral"},
    {Game::Dunmire, "com.krovalgames.dunmire"},
    {Game::Gorvint, "com.krovalgames.gorvint"},
    {Game::Lokmara, "com.krovalgames.lokmara"},
    {Game::Ugrastan, "com.krovalgames.ugrastan"},
    {Game::Dolquay, "com.krovalgames.dolquaylok"},
    {Game::ZundrakAmazon, "com.krovalgames.zundrakam"},
    {Game::PolvaneAmazon, "com.krovalgames.polvaneam"},
    {Game::QuibbitAmazon, "com.krovalgames.quibbitboomam"},
    {Game::CorvellAmazon, "com.krovalgames.corvell"},
    {Game::YorvathAmazon, "com.krovalgames.yorvath"},
    {Game::VyndralAmazon, "com.krovalgames.vyndral"},
    {Game::DunmireAmazon, "com.krovalgames.dunmire"},
    {Game::GorvintAmazon, "com.krovalgames.gorvint"},
    {Game::LokmaraAmazon, "com.krovalgames.lokmara"},
    {Game::UgrastanAmazon, "com.krovalgames.ugrastan"},
    {Game::LokmaraXiaomi, "com.krovalgames.lokmara.mi"},
}};

// The number is literal text, not the row's position: Vyndral stands sixth but has 09.
const std::array<std::pair<Interface, std::string_view>, 11> GameTitles::assetsProjectFolder{{
    {Interface::Zundrak, "01_ZUN_DRAK"},    {Interface::Polvane, "02_POL_VANE"},
    {Interface::Quibbit, "03_QUIB_BIT"},    {Interface::Corvell, "04_COR_VELL"},
    {Interface::Yorvath, "05_AIRCRAFTS"},   {Interface::Vyndral, "09_VYN_DRAL"},
    {Interface::Gorvint, "06_HELICOPTERS"}, {Interface::Lokmara, "07_LOK_MARA"},
    {Interface::Ugrastan, "08_UGRA_STAN"},  {Interface::Dunmire, "10_DUN_MIRE"},
    {Interface::Dolquay, "11_DOL_QUAY"},
}};

// GetHangarSceneName lower-cases these codes into scene names, so changing one here also changes
// the hangar scene expected for that title.
const std::array<std::pair<Interface, std::string_view>, 11> GameTitles::interfaceShortNames{{
    {Interface::Zundrak, "ZK"}, {Interface::Polvane, "PV"}, {Interface::Quibbit, "QB"}, {Interface::Corvell, "CL"},
    {Interface::Dunmire, "DN"}, {Interface::Yorvath, "YV"}, {Interface::Gorvint, "GV"}, {Interface::Lokmara, "LK"},
    {Interface::Ugrastan, "UG"}, {Interface::Vyndral, "VY"}, {Interface::Dolquay, "DQ"},
}};

Game GameTitles::CurrentGame() { return g_currentGame; }
void GameTitles::SetCurrentGame(Game game) { g_currentGame = game; }

bool GameTitles::IsGame(Game requiredMode) { return IsGame(g_currentGame, requiredMode); }
bool GameTitles::IsGame(Game sourceGame, Game requiredPlatform) { return HasAnyFlag(sourceGame, requiredPlatform); }
bool GameTitles::IsGameWithoutFlags(Game sourceGame) { return !HasAnyFlag(sourceGame, STORE_FLAGS); }
Game GameTitles::ClearGameFlags(Game game) { return game & ~STORE_FLAGS; }

Game GameTitles::GetGameForPlatform(Game sourceGame, Game platform) {
    const Game cleared = ClearGameFlags(sourceGame);
    if (platform == Game::Undefined || platform == Game::AmazonBuild || platform == Game::XiaomiBuild) {
        // The old store bits are already gone, so the two stores never combine: an Amazon value
        // asked for XiaomiBuild keeps its title and gets only the Xiaomi bit.
        return cleared | platform;
    }
    engine::Debug::LogError(fmt::format("CANT ADD {0} to {1}. RESULT WILL BE MEANINGLESS!", EnumNames::Name(platform),
                                        EnumNames::Name(cleared)));
    // A platform that is not a store, such as a title, is logged and ignored; the caller gets the
    // title without any store bit.
    return cleared;
}

Game GameTitles::InterfaceToGame(Interface iface) {
    // The two enumerations are matched by spelling, not by number, so a title must have the same
    // name in both or this throws.
    const auto game = EnumNames::FindName<Game>(EnumNames::Name(iface), false);
    if (!game) throw std::invalid_argument("No title named " + EnumNames::Name(iface));
    return *game;
}

Interface GameTitles::GameToInterface(Game game) {
    const std::string name = EnumNames::Name(ClearGameFlags(game));
    const auto iface = EnumNames::FindName<Interface>(name, false);
    if (!iface) throw std::invalid_argument("No interface named " + name);
    return *iface;
}

Interface GameTitles::CurInterface() {
    // Tolerates several title bits, unlike GameToInterface: Polvane and Zundrak together give
    // Polvane, the earlier row. Store bits need no clearing because no row tests them.
    for (const auto& [bit, iface] : kInterfaceOrder) {
        if (IsGame(bit)) return iface;
    }
    engine::Debug::LogError("Unknown Interface!!!");
    // Without a known title bit the error is logged and Polvane stands in, so callers need not
    // handle a failure.
    return Interface::Polvane;
}

std::string GameTitles::InterfaceShortName() { return GetInterfaceShortName(CurInterface()); }

std::string GameTitles::GetInterfaceShortName(Interface iface) {
    if (const auto known = Lookup<Interface, std::string_view>(interfaceShortNames, iface)) return std::string(*known);
    std::string capitals;
    // Reached only for an interface without a table row. A name spelled AbcDef would give AD. The
    // cast matters because std::isupper is undefined for negative char values.
    for (const char c : EnumNames::Name(iface)) {
        if (std::isupper(static_cast<unsigned char>(c))) capitals += c;
    }
    return capitals;
}

std::int32_t GameTitles::CurGameFreeVehicleId() {
    // A title without a row gives 0.
    return Lookup<Game, std::int32_t>(freeVehicleIds, ClearGameFlags(g_currentGame)).value_or(0);
}

std::int32_t GameTitles::CurGameFreeVehicleCamoId() {
    return Lookup<Game, std::int32_t>(freeVehicleCamos, ClearGameFlags(g_currentGame)).value_or(0);
}

std::int32_t GameTitles::CurrentTutorialVehicleId() {
    // These are bit tests, so a store build takes the same branch as the plain title.
    if (IsGame(Game::Lokmara)) return TUTORIAL_VEHICLE_ID_LK;
    if (IsGame(Game::Ugrastan)) return TUTORIAL_VEHICLE_ID_UG;
    return TUTORIAL_VEHICLE_ID;
}

std::int32_t GameTitles::CurrentTutorialCamoId() {
    return IsGame(Game::Ugrastan) ? TUTORIAL_CAMO_ID_UG : TUTORIAL_CAMO_ID;
}

std::string GameTitles::CurrentVehicleTypeString() {
    return std::string(
        Lookup<Game, std::string_view>(vehicleTypeStrings, ClearGameFlags(g_currentGame)).value_or(std::string_view{}));
}

std::string GameTitles::GetBundleId() {
    // An empty cache means not asked yet, so an empty result is looked up again on the next call.
    if (!bundleId.empty()) return bundleId;
    if (auto name = engine::Device::Current().PackageName()) {
        bundleId = std::move(*name);
    } else {
        bundleId = std::string(
            Lookup<Game, std::string_view>(androidBundleIds, g_currentGame).value_or(std::string_view{}));
    }
    return bundleId;
}

bool GameTitles::IsPackageIntalled(std::string_view packageId) {
    // No answer from the platform counts as not installed.
    return engine::Device::Current().HasLaunchIntent(packageId).value_or(false);
}

std::string GameTitles::HangarSceneName() { return GetHangarSceneName(ProfileInfo::IsPlayerVIP()); }

std::string GameTitles::GetHangarSceneName(bool isVip) {
    // A VIP player of Zundrak in the New Year period gets scnh_zk_premium_ny. IsHangarScene
    // compares the whole string, so the parts, their order and their spelling must match the
    // scene's name.
    std::string name = "scnh_" + engine::ToAsciiLower(InterfaceShortName());
    name += isVip ? "_premium" : "_standart";
    if (isNewYear) name += NEW_YEAR_SUFFIX;
    return name;
}

// The expected name is rebuilt on each call, so the answer depends on the VIP state and New Year
// flag of that moment.
bool GameTitles::IsHangarScene() { return engine::SceneManager::GetActiveScene().name() == HangarSceneName(); }

// Goes by the device type alone; the sensor itself is not queried.
bool GameTitles::DeviceHasHyroscope() { return engine::SystemInfo::deviceType() == engine::DeviceType::Handheld; }

bool GameTitles::isAndroidGingerBread() {
    // Static, so the expression is compiled once. It needs a digit after the second dot: 2.3.6
    // matches, a bare 2.3 does not.
    static const std::regex pattern(R"(Android.*?2\.3\.\d)");
    return std::regex_search(engine::SystemInfo::operatingSystem(), pattern);
}
