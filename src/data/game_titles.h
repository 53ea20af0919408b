// The title part of `GameData`: the build constant, the title questions every subsystem asks
// (`IsGame`, `CurInterface`, ...), the per-title tables and the fixed constants. `GameData` derives
// from it, so callers write `GameData::IsGame(Game::Cars)`. Static; the tables are compile-time
// constants, the cached ids and the New Year flag are main-thread state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "src/data/game.h"

class GameTitles {
public:
    static constexpr std::int32_t EXTRA_FUEL_VEHICLE_ID = 6;
    static constexpr std::int32_t STANDART_FUEL_CAN_AMOUNT = 10;
    static constexpr std::int32_t EXTRA_FUEL_CAN_AMOUNT = 2;
    static constexpr std::int32_t MAX_GAME_FUEL_AMOUNT = 12;
    static constexpr std::int32_t TUTORIAL_VEHICLE_ID = 15;
    static constexpr std::int32_t TUTORIAL_VEHICLE_ID_LK = 9;
    static constexpr std::int32_t TUTORIAL_VEHICLE_ID_UG = 8;
    static constexpr std::int32_t TUTORIAL_BOT_VEHICLE_ID = 1;
    static constexpr std::int32_t TUTORIAL_CAMO_ID = 0;
    static constexpr std::int32_t TUTORIAL_CAMO_ID_UG = 14;
    static constexpr std::string_view UNKNOWN_FLAG_NAME = "xx";
    static constexpr std::int32_t LINK_SUGGESTION_BATTLES_COUNT = 3;
    static constexpr std::string_view NEW_YEAR_SUFFIX = "_ny";
    static constexpr std::string_view CONSUMABLES_SPRITE_FRAMED_VERSION_SUFFIX = "_square";

    // Both store bits.
    static constexpr Game STORE_FLAGS = Game::AmazonBuild | Game::XiaomiBuild;

    template <class K, class V>
    using Table = std::span<const std::pair<K, V>>;

    static const std::array<std::pair<Game, std::int32_t>, 11> freeVehicleIds;
    static const std::array<std::pair<Game, std::int32_t>, 11> freeVehicleCamos;
    // In this order on purpose; the case of each word is significant.
    static const std::array<std::pair<Game, std::string_view>, 11> vehicleTypeStrings;
    // Used when the platform cannot report the application id. A store build of Dolquay has no row.
    static const std::array<std::pair<Game, std::string_view>, 22> androidBundleIds;
    static const std::array<std::pair<Interface, std::string_view>, 11> assetsProjectFolder;
    static const std::array<std::pair<Interface, std::string_view>, 11> interfaceShortNames;

    // The value of `key` in a per-title table, nothing when it has no row.
    template <class K, class V>
    static std::optional<V> Lookup(Table<K, V> table, K key) {
        for (const auto& [k, v] : table) {
            if (k == key) return v;
        }
        return std::nullopt;
    }

    // Cached application id and version name; empty until first asked.
    inline static std::string bundleId;
    inline static std::string bundleVersion;
    // The New Year period: hangar scene names get NEW_YEAR_SUFFIX.
    inline static bool isNewYear = false;

    // The build constant: the title's flag, plus a store flag in store builds.
    static Game CurrentGame();
    // Makes this process act as another title's or store's build (ports and tests of other titles).
    static void SetCurrentGame(Game game);

    static bool IsGame(Game requiredMode);
    static bool IsGame(Game sourceGame, Game requiredPlatform);
    static bool IsGameWithoutFlags(Game sourceGame);
    static Game ClearGameFlags(Game game);
    static Game GetGameForPlatform(Game sourceGame, Game platform);
    static Game InterfaceToGame(Interface iface);
    // Only for one title bit, with or without store bits; anything else throws std::invalid_argument.
    static Interface GameToInterface(Game game);

    static Interface CurInterface();
    static std::string InterfaceShortName();
    static std::string GetInterfaceShortName(Interface iface);

    static std::int32_t CurGameFreeVehicleId();
    static std::int32_t CurGameFreeVehicleCamoId();
    static std::int32_t CurrentTutorialVehicleId();
    static std::int32_t CurrentTutorialCamoId();
    static std::string CurrentVehicleTypeString();

    // The application id, asked of the platform once and cached.
    static std::string GetBundleId();
    static bool IsPackageIntalled(std::string_view packageId);

    static std::string HangarSceneName();
    static std::string GetHangarSceneName(bool isVip);
    static bool IsHangarScene();

    static bool DeviceHasHyroscope();
    static bool isAndroidGingerBread();
};
