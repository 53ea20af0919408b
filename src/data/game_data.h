// The game data of the loading scene: the single `GameData` component, kept for the whole run.
// It holds what the server client asks of it (signing key, package id, version,
// quitting), its creation (the one-second game timer, the custom network types, `Init`), the
// critical-error exit and the server clock on its two scales, the game clock counted from 1971 and
// Unix time (game_data_clock.cpp), the options reader (game_data_options.cpp), the catalogue
// loaders (game_data_catalogues.cpp) and the sale state (game_data_sales.cpp); and the start-up
// conversation with the game server (game_data_startup.cpp). Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/culture.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/date_time.h"
#include "src/core/event_id.h"
#include "src/data/game_bonuses.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/records/shop_item_type.h"

class EntityData;
class EventInfo;
class JsonPrefs;
namespace engine {
class ObjectTemplate;
}  // namespace engine
namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
}  // namespace ui

// The title operations and tables, the static settings, the catalogues, the options' own members
// and the bonus tables are its bases, so every caller asks `GameData` alone.
class GameData : public engine::Behaviour,
                 public GameTitles,
                 public GameSettings,
                 public GameCatalogues,
                 public GameOptions,
                 public GameBonuses {
public:
    // The 365 days of 1970 between the game clock and Unix time.
    static constexpr std::int64_t TIME_BUGFIX_1970_SECONDS = 31'536'000;

    // Names the file that holds the signing key when the command line does not.
    static constexpr const char* kAuthKeyFileVariable = "KR_AUTH_KEY_FILE";

    // The live component, or null.
    static GameData* instance();
    static bool inited();
    // `Init` has run: once a run.
    inline static bool isInited = false;

    // The key that signs requests and checks answers; absent until set.
    std::optional<std::string> AuthenticationKey;

    // The version name, asked of the platform once and cached; without an answer the live
    // component's `playerBundleVersion` (the engine's version when there is no component).
    static std::string GetBundleVersion();

    // Set with the scene: the version name when the platform gives none, and a forced device id.
    std::string playerBundleVersion = engine::Application::kDefaultVersion;
    std::string forcedGUID;
    // The input package's manager, made under this object at creation.
    std::shared_ptr<engine::ObjectTemplate> inputManagerTemplate;
    // The device's culture for displays that want its number and date forms; none until start-up.
    std::optional<engine::Culture> cultureInfo;
    // The push-notification service's object, made at the first hangar.
    engine::Ref<engine::GameObject> pushNotifications;

    static void QuitGame();

    // The key kept in `path` (its first line); nothing when the file cannot be read or is empty.
    static std::optional<std::string> ReadAuthenticationKey(const std::filesystem::path& path);

    // A second copy destroys its object; the first adds the game timer, registers the custom network
    // types and runs `Init`.
    void Awake() override;
    // Keeps the game clock running from real time.
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static constexpr int kAtlas2xMinScreenWidth = 1280;
    static constexpr int kAtlas2xMinMemoryMegabytes = 700;
    static constexpr const char* kQualityManagerName = "QualityManager";
    static constexpr const char* kQualityManagerResource = "Common/QualityManager";
    static constexpr const char* kPushNotificationsName = "PushNotifications";
    static constexpr const char* kPushNotificationsResource = "Common/PushNotifications";

    // Once per process; may run before the component exists (the event bus calls it): makes sure
    // the quality manager exists and logs the configured title.
    static void Init();
    // Once per process: the toolkit's atlas resolution, "1x" on narrow screens or small memory.
    static void SetGuiAtlasAccordingRamAndRes();
    // The platform's default locale as "ll-CC"; "Error" when the platform cannot tell.
    static std::string GetLocale();
    // The device id set on the live component, or nothing.
    static std::optional<std::string> GetForcedGUID();
    // Handler of AfterHangarInit: makes the push-notification object once.
    void OnHangarInit(EventId id, EventInfo* info);
    static void NetSerializersRegistration();
    // An unrecoverable start-up failure, reported with `text`.
    static void CriticalError(std::string_view text);
    // The open scene's interface camera: the hangar controller's, else the battle interface's,
    // else the loading scene's; null when none of them has one.
    static render::Camera* CurSceneGuiCamera();
    // The open scene's sprite toolkit camera: the hangar controller's while there is one, else the
    // battle interface's while there is one, else the loading scene's while it has its interface
    // camera; null otherwise.
    static ui::UICamera* CurSceneSpriteGuiCamera();

    // ---- start-up conversation (game_data_startup.cpp) ----
    static constexpr float kOptionsAnswerSeconds = 10.0f;
    // The server's answer has been applied (also by a mandatory update, without clock or event).
    static bool ServerDataReceived();
    // Subscribes `OnHangarInit` to AfterHangarInit at priority 3 and `StartInit` to
    // ProfileServerChoosed at priority 1.
    // Handler of ProfileServerChoosed: runs `ReceiveServerData`.
    void StartInit(EventId id, EventInfo* info);
    // The start-up conversation with the game server, as a routine; returns at once.
    void ReceiveServerData();
    // The "SystemInfo" members, in their order.
    static Json CollectSystemInfo();
    // The answer as JSON text with the session token, passwords, keys and secrets masked: the
    // only form of it that goes to logs.
    static std::string RedactedAnswer(const Json& answer);

    // ---- server options ----
    // Reads the options document; `options` has the "options" object as its group, and has it
    // again on return. False (logged) when a required section is missing; malformed content
    // throws std::runtime_error or std::invalid_argument, keeping what was read before it.
    bool LoadServerOptions(JsonPrefs& options);

    // The catalogue loaders, in the reader's order, over the "TanksData" object; `options` at the
    // document's top gives the discount arrays. A missing or malformed list is logged and keeps the
    // catalogue; the modules without "modules", a repeated consumable, kit or non-consumable id, or
    // an element that is no object throw.
    void LoadVehicleInfos(const Json& vehiclesDataStorage, const JsonPrefs& options);
    void LoadModuleInfos(const Json& vehiclesDataStorage);
    void LoadPatternInfos(const Json& vehiclesDataStorage, const JsonPrefs& options);
    void LoadDecalInfos(const Json& vehiclesDataStorage, const JsonPrefs& options);
    void LoadConsumableInfos(const Json& vehiclesDataStorage);
    void LoadConsumableKitInfos(const Json& vehiclesDataStorage, const JsonPrefs& options);
    void LoadNonConsumableInfos(const Json& vehiclesDataStorage);
    // The matchmaker's special countries, lower-cased; null is logged and changes nothing.
    void LoadSpecialCountries(const Json* countries);
    // Rebuilds `availableMapsDic` from `allMapsDic` at the player's level.
    static void UpdateAvailableMaps();
    // The first map marked as the tutorial's; without one (logged) the first available map, and 0
    // when there is none either.
    static std::int32_t GetTutorialMapId();
    // The records a shop of that kind shows, in shop order; none for other kinds.
    static std::vector<std::shared_ptr<EntityData>> GetShopItems(ShopItemType type);

    // ---- sales ----
    // Some catalogue item not yet owned (camouflages and decals: for the installed vehicle) has an
    // active discount; the largest such discount, asked only while the flag holds.
    static bool IsVehicleSaleGoing();
    static std::int32_t MaxVehicleDiscount();
    static bool IsPatternSaleGoing();
    static std::int32_t MaxPatternDiscount();
    static bool IsDecalSaleGoing();
    static std::int32_t MaxDecalDiscount();
    static bool IsConsumableKitsSaleGoing();
    static std::int32_t MaxConsumableKitsDiscount();
    static bool IsSaleGoing();
    // Gold that finishes a module delivery still needing `minutes`, by the rate of the bracket
    // holding it; 0 without brackets.
    static std::int32_t GetQuickDeliveryPrice(float minutes);

    // ---- server clock ----
    // Process-wide and kept for the run, through the component's going.
    static DateTime serverTime;
    static float serverTimeReceiveSinceStart;
    static bool timeLoaded;
    static double timeStamp;
    static double deltaToRealTimeSinceStartup;
    static bool timeGettingError;
    static float timeCorrection;

    // The game clock: seconds since 1971-01-01 00:00 UTC.
    static double CurrentTimeStamp();
    // Puts the running game clock at `seconds` (tools and tests).
    static void SetCurrentTimeStamp(double seconds);
    // 1970-01-01 plus the game clock: a UTC date 365 days behind the server's.
    static DateTime CurrentDateTime();
    // Unix time in whole seconds (rounded down).
    static double CorrectedCurrentTimeStamp();
    // The server's UTC date and time, to the second.
    static DateTime CorrectedDateTime();
    static DateTime ServerTime();
    static bool TimeLoaded();
    // True while the game clock is not valid.
    static bool TimeGettingError();

    // The server's answer carried `time` (Unix seconds): keeps it with the real time of its arrival.
    static void ReceiveServerTime(std::int64_t time);
    // Starts the game clock from the received time; a server year before the device's is a critical
    // error and leaves the clock invalid.
    static void InitTime();
    // Advances the game clock with real time; once a second after start-up.
    void GameTimerTick();
    // Engine time in which the application's pauses count as elapsed.
    float GetCorrectedTime() const;

private:
    enum class AnswerOutcome { Applied, MandatoryUpdate, Ended };
    engine::Routine ReceiveServerDataRoutine();
    // Reads the answer's keys; a missing required key or rejected options end start-up (logged,
    // critical message shown); an error while reading is reported and start-up goes on.
    AnswerOutcome ApplyServerAnswer(const Json& answer);
    void UnsubscribeStartup();

    // Puts the device's culture in `cultureInfo` and the invariant one on this thread.
    void InitCulture();

    bool m_startupSubscribed = false;

    double currentTimeStamp = 0.0;
    float lastPausedAt = 0.0f;
};
