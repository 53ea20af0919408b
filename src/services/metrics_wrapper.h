// `MetricsWrapper`: the client's connection to the metrics analytics service. It identifies the
// player (a readable user id and the profile's data as user properties), sends every analytics
// report the front hands it, and in debug set-ups mirrors each line it sends into `guiText` (the
// last 10) and a text file in the data folder. Made by the start-up from its template, kept across
// scenes; the first is `Instance`, a later one stays unregistered. At the first identification a
// server that disables the metrics removes it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/sdk/metrics_service.h"
#include "src/server/client_services.h"
#include "src/services/base/analytics_metrics.h"

enum class MetricsPlatform : std::int32_t { Android = 0, iOS = 1, MacOS = 2, Windows = 3, WebGL = 4, WinStore = 5 };

struct MetricsCredentials {
    MetricsPlatform Platform = MetricsPlatform::Android;
    std::string Key;
    std::string Secret;
};

class MetricsWrapper : public engine::Behaviour {
public:
    using ProfileData = std::vector<sdk::MetricsService::Parameter>;

    // Stored: the title's configuration.
    bool IsLogEnabled = false;
    std::vector<MetricsCredentials> Credentials = {
        {MetricsPlatform::Android, {}, {}}, {MetricsPlatform::iOS, {}, {}},     {MetricsPlatform::MacOS, {}, {}},
        {MetricsPlatform::WebGL, {}, {}},   {MetricsPlatform::Windows, {}, {}}, {MetricsPlatform::WinStore, {}, {}}};
    std::string bundleVersion;
    bool LogDisplay = false;
    bool LogInFile = false;
    std::int32_t FontSize = 14;

    // The last profile data sent as user properties.
    std::optional<ProfileData> data;
    // The mirror's last lines, oldest first.
    std::vector<std::string> guiText;

    static MetricsWrapper* Instance() { return s_instance; }
    static bool InstanceIsNull() { return s_instance == nullptr; }

    // Identifies the player; the first call of a run may remove the wrapper instead.
    static void SetUser();
    // The profile's data as the user's properties.
    static void SetDataUser();
    static ProfileData GetDataOfProfile();
    // The user id: "<short name> [#<id> ]<region> v<version>".
    static std::string UserId();
    // The server client's region by member name (the manager's default without a manager).
    static std::string RegionName();

    static void LogEvent(const AnalyticsEventParameters& event);
    static void LogScreen(std::string_view title);
    static void LogTiming(const AnalyticsTimingParameters& timing);
    static void LogError(const AnalyticsErrorParameters& report);
    static void LogSelection(AnalyticsEnums::Screens screen, bool yes);
    static void LogLevelUp(std::int32_t level, std::int32_t silverAward, std::int32_t goldAward);
    static void LogCurrencyEarned(const AnalyticsCurrencyParameters& earned);
    static void LogBuying(const AnalyticsBuyingParameters& purchase);
    static void LogSocial(SocialPlatform platform);
    static void LogSocialPost(SocialPlatform platform, AnalyticsEnums::SocialPostCategory category);
    static void LogStartTutorialStep(const AnalyticsTutorialStep& step);
    static void LogEndTutorialStep(const AnalyticsTutorialStep& step);
    static void LogBattleLessonsSkip();

    // The Android credentials, when both key and secret are set: the service is initialised.
    bool Initialize();
    // The mirror file: "_MetricsLog.txt" in the data folder.
    static std::string MirrorFilePath();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static sdk::MetricsService& Service() { return sdk::MetricsService::Current(); }
    static void AddGuiText(std::string_view line);
    static void TutorialStep(const AnalyticsTutorialStep& step, bool start);

    inline static MetricsWrapper* s_instance = nullptr;
    inline static bool s_isFirstTry = true;
};

// The front's metrics side: every report to the wrapper's operation of the same name.
class MetricsAnalyticsLink : public AnalyticsMetrics {
public:
    void LogEvent(const AnalyticsEventParameters& event) override { MetricsWrapper::LogEvent(event); }
    void LogScreen(std::string_view title) override { MetricsWrapper::LogScreen(title); }
    void LogTiming(const AnalyticsTimingParameters& timing) override { MetricsWrapper::LogTiming(timing); }
    void LogLevelUp(std::int32_t level, std::int32_t silver, std::int32_t gold) override {
        MetricsWrapper::LogLevelUp(level, silver, gold);
    }
    void LogCurrencyEarned(const AnalyticsCurrencyParameters& earned) override { MetricsWrapper::LogCurrencyEarned(earned); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override { MetricsWrapper::LogBuying(purchase); }
    void LogError(const AnalyticsErrorParameters& report) override { MetricsWrapper::LogError(report); }
    void LogSelection(AnalyticsEnums::Screens screen, bool yes) override { MetricsWrapper::LogSelection(screen, yes); }
    void LogSocial(SocialPlatform platform) override { MetricsWrapper::LogSocial(platform); }
    void LogSocialPost(SocialPlatform platform, AnalyticsEnums::SocialPostCategory category) override {
        MetricsWrapper::LogSocialPost(platform, category);
    }
    void LogStartTutorialStep(const AnalyticsTutorialStep& step) override { MetricsWrapper::LogStartTutorialStep(step); }
    void LogEndTutorialStep(const AnalyticsTutorialStep& step) override { MetricsWrapper::LogEndTutorialStep(step); }
    void LogBattleLessonsSkip() override { MetricsWrapper::LogBattleLessonsSkip(); }
};

// The server client's analytics record: a save identifies the player, profile changes refresh
// the user's properties.
class MetricsRecordLink : public Http::AnalyticsRecord {
public:
    void Identify() override { MetricsWrapper::SetUser(); }
    void Refresh() override { MetricsWrapper::SetDataUser(); }
};
