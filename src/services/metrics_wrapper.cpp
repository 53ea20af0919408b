/*
 * Turns analytics reports into calls on the metrics service and mirrors them as text lines in a
 * file and a short list in memory. `Awake` registers the one instance that the static methods work
 * through, and without it the reports return early. `SetUser` identifies the player and, until a
 * first try has passed, removes the wrapper if analytics are switched off. `SetDataUser` stores a
 * snapshot of the profile, which `SetUser` reads at the next change of user to describe the
 * previous one.
 */
#include "src/services/metrics_wrapper.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/core/enum_extensions.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/server/manager.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_error_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_timing_parameters.h"

KR_RECORD(MetricsCredentials, KR_FIELD(Platform), KR_FIELD(Key), KR_FIELD(Secret));
KR_COMPONENT(MetricsWrapper, KR_FIELD(IsLogEnabled), KR_FIELD(Credentials), KR_FIELD(bundleVersion), KR_FIELD(LogDisplay),
             KR_FIELD(LogInFile), KR_FIELD(FontSize));

namespace {

// Limits only the list in memory; the file keeps growing.
constexpr std::size_t kMirrorLines = 10;

// The hangar tutorials' and the battle lessons' step numbers, by member value.
constexpr std::array<std::int32_t, 7> kTutorialSteps = {1100, 3100, 3200, 3300, 3400, 3500, 3600};
// The last entry is 2910, not 3000, so a number has to be looked up and cannot be worked out from
// the index. The lengths 7 and 10 are repeated as bounds in `StepNumber` and must change together
// with the tables.
constexpr std::array<std::int32_t, 10> kLessonSteps = {2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 2910};

// The tutorial whose start opens a title's tutorials as a whole, and the one whose end closes
// them. A title without a row here still reports its single steps, but no overall start or end.
struct TitleTutorials {
    Game title;
    Tutorials first;
    Tutorials last;
};
constexpr TitleTutorials kTutorialStartEnd[] = {
    {Game::Ugrastan, Tutorials::battleTutorial, Tutorials::buyCamouflage},
    {Game::Lokmara, Tutorials::battleTutorial, Tutorials::buyCamouflage},
    {Game::Vyndral, Tutorials::battleTutorial, Tutorials::buySuperWeapons},
};

std::string ValueText(const sdk::MetricsService::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Needs its own branch, because fmt would write a bool in lower case, as "true" or
                // "false".
                return held ? "True" : "False";
            } else {
                return fmt::format("{0}", held);
            }
        },
        value);
}

// key="value"; entries joined by two spaces.
std::string MapLine(const std::vector<sdk::MetricsService::Parameter>& entries) {
    std::string line;
    for (const auto& [key, value] : entries) {
        if (!line.empty()) line += "  ";
        // The semicolon belongs to the entry, so the last one has it too: Silver 5 and Gold 2 give
        // `Silver="5";  Gold="2";`.
        line += fmt::format("{0}=\"{1}\";", key, ValueText(value));
    }
    return line;
}

// The network names as they are sent. Platforms other than the two named here go out under their
// member name, so renaming such a member changes the reports.
std::string Network(SocialPlatform platform) {
    if (platform == SocialPlatform::Vkontakte) return "VK";
    if (platform == SocialPlatform::Facebook) return "Facebook";
    return std::string(EnumNames::Name(platform));
}

// The kind picks the table and the value is the index into it: value 1 is 3100 for a tutorial and
// 2200 for a battle lesson. Another kind, or a value outside the table, gives none, which
// `TutorialStep` reports as an error.
std::optional<std::int32_t> StepNumber(const AnalyticsTutorialStep& step) {
    if (step.kind == AnalyticsEnums::Subject::Tutorial && step.value >= 0 && step.value < 7) return kTutorialSteps[step.value];
    if (step.kind == AnalyticsEnums::Subject::BattleLesson && step.value >= 0 && step.value < 10)
        return kLessonSteps[step.value];
    return std::nullopt;
}

}  // namespace

void MetricsWrapper::Awake() {
    // The first wrapper to wake is registered and outlives scene changes. A later one does not
    // replace it and stays unregistered.
    if (s_instance == nullptr) {
        s_instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    AddGuiText("[Awake]");
}

void MetricsWrapper::Start() {
    if (IsLogEnabled) Service().SetLogEnabled(true);
    AddGuiText("[Start]  ActiveLog");
}

// The run's wrapper goes only with the run, and the run's first identification with it.
void MetricsWrapper::OnDestroy() {
    // Written before the registration is cleared, because `AddGuiText` writes nothing without an
    // instance.
    AddGuiText("[Destroy]");
    // An unregistered wrapper must not clear the state of the registered one when it goes.
    if (s_instance != this) return;
    s_instance = nullptr;
    s_isFirstTry = true;
}

// Starts the service with the first Android entry. If its key or secret is empty the answer is
// false at once, and later entries are not tried; a list without an Android entry gives false too.
bool MetricsWrapper::Initialize() {
    for (const MetricsCredentials& credentials : Credentials) {
        if (credentials.Platform != MetricsPlatform::Android) continue;
        if (credentials.Key.empty() || credentials.Secret.empty()) return false;
        Service().Initialize(credentials.Key, credentials.Secret);
        return true;
    }
    return false;
}

std::string MetricsWrapper::RegionName() {
    const Http::Manager* manager = Http::Manager::Instance();
    // With no server manager yet, the region is reported as Europe.
    return std::string(EnumNames::Name(manager != nullptr ? manager->Region() : WorldRegion::Europe));
}

std::string MetricsWrapper::UserId() {
    const std::int32_t id = ProfileInfo::profileId;
    const std::string idPart = id < 1 ? std::string() : fmt::format("#{0} ", id);
    const std::string version = s_instance != nullptr ? s_instance->bundleVersion : std::string();
    // Id 42 in Europe with version 1.2 gives the title's short name followed by " #42 Europe
    // v1.2". The id part brings its own trailing space, so for an id below 1 it drops out without
    // leaving a double space.
    return fmt::format("{0} {1}{2} v{3}", GameTitles::InterfaceShortName(), idPart, RegionName(), version);
}

// The composed id contains region and version, so a change of either counts as a new user, just as
// another profile id does. For a change of user, the old one is first written to the "Previous
// User" list, while the service still holds the old id.
void MetricsWrapper::SetUser() {
    MetricsWrapper* wrapper = s_instance;
    if (wrapper == nullptr) return;
    // The setting is read only until one try has passed; switching analytics off later in the run
    // is not noticed here.
    if (s_isFirstTry) {
        if (!GameSettings::isAnalyticsServiceEnabled) {
            engine::Object::Destroy(wrapper->gameObject());
            // Cleared here so that reports which follow return early without depending on when
            // `OnDestroy` runs. `s_isFirstTry` stays true, so a wrapper registered later tests the
            // setting again.
            s_instance = nullptr;
            return;
        }
        s_isFirstTry = false;
    }
    // The composed id is what the service holds, so it is what a repeated call compares.
    const std::string userId = UserId();
    const std::string previous = Service().CurrentUserId();
    if (previous == userId) return;
    // An empty id means the service held no user before, so there is nobody to record.
    if (!previous.empty()) {
        std::vector<std::string> items = {
            "UserId='" + previous + "'",
            fmt::format("Date and time='{0:%Y-%m-%d %H:%M:%S}'", std::chrono::floor<std::chrono::seconds>(
                                                                     std::chrono::system_clock::now())),
        };
        // The snapshot still describes the previous user here. `SetDataUser` therefore has to run
        // after `SetUser` for a new player; called first, it would put the new profile's data
        // under the old id.
        if (wrapper->data) {
            for (const auto& [key, value] : *wrapper->data) items.push_back(key + "='" + ValueText(value) + "'");
        }
        Service().MergeUserList("Previous User", items);
        std::string line;
        for (const std::string& item : items) line += (line.empty() ? "" : ";  ") + item;
        AddGuiText("[Previous User:]  " + line);
    }
    Service().SetTrackingEnabled(true);
    Service().SetUserId(userId);
    AddGuiText(fmt::format("[SetUser]  {0} {1}", userId, ProfileInfo::PlayerName()));
    wrapper->Initialize();
    Service().SetCurrentLevel(ProfileInfo::Level());
}

// The order of the entries is also their order in the mirror line and in the "Previous User" list.
// The vehicle number is padded to two digits, so vehicle 7 gives "07_" and the title's short name.
MetricsWrapper::ProfileData MetricsWrapper::GetDataOfProfile() {
    return {{"NickName", ProfileInfo::PlayerName()},
            {"Id", std::int64_t{ProfileInfo::profileId}},
            {"Region", RegionName()},
            {"Version", s_instance != nullptr ? s_instance->bundleVersion : std::string()},
            {"Level", std::int64_t{ProfileInfo::Level()}},
            {"Eula", ProfileInfo::EULA()},
            {"Silver", std::int64_t{ProfileInfo::Silver()}},
            {"Gold", std::int64_t{ProfileInfo::Gold()}},
            {"Fuel", ProfileInfo::fuel},
            {"Vehicle", fmt::format("{0:02}_{1}", ProfileInfo::InstalledVehicle(), GameTitles::InterfaceShortName())},
            {"IsPlayerVip", ProfileInfo::IsPlayerVIP()}};
}

void MetricsWrapper::SetDataUser() {
    if (s_instance == nullptr) return;
    // Stored before it is sent, so that the service, the mirror and a later `SetUser` work from
    // the same snapshot and not from separate readings of the profile.
    s_instance->data = GetDataOfProfile();
    Service().SetUserName(ProfileInfo::PlayerName());
    Service().SetUserData(*s_instance->data);
    AddGuiText("[SetDataUser]  " + MapLine(*s_instance->data));
}

void MetricsWrapper::LogEvent(const AnalyticsEventParameters& event) {
    if (s_instance == nullptr) return;
    std::vector<sdk::MetricsService::Parameter> parameters;
    // The names and order match those in `AnalyticsWrapper::LogEvent`; a change to one side alone
    // would make the two services' events differ.
    for (const auto& parameter : event.aEParameters) parameters.emplace_back(parameter.name, parameter.param);
    parameters.emplace_back(AnalyticsEventParameters::valueName, event.value);
    Service().CustomEvent("LogEvent", parameters);
    AddGuiText("[LogEvent]  " + event.ToString());
}

void MetricsWrapper::LogScreen(std::string_view title) {
    if (s_instance == nullptr) return;
    // The title is part of the event's name, so different screens are different events: "Hangar"
    // is sent as "Screen Hangar".
    Service().CustomEvent("Screen " + std::string(title), {});
    AddGuiText(fmt::format("[LogScreen]  {0}", title));
}

void MetricsWrapper::LogTiming(const AnalyticsTimingParameters& timing) {
    if (s_instance == nullptr) return;
    const std::vector<sdk::MetricsService::Parameter> parameters = {{"timingCategory", timing.timingCategory},
                                                                    {"timingInterval", timing.timingInterval},
                                                                    {"timingName", timing.timingName},
                                                                    {"timingLabel", timing.timingLabel}};
    Service().CustomEvent("LogTiming", parameters);
    AddGuiText("[LogTiming]  " + MapLine(parameters));
}

void MetricsWrapper::LogError(const AnalyticsErrorParameters& report) {
    if (s_instance == nullptr) return;
    std::vector<sdk::MetricsService::Parameter> parameters;
    for (const auto& [key, value] : report.ToDictionary()) parameters.emplace_back(key, value);
    // Added here because the version is the wrapper's own field and is not among the entries of
    // `ToDictionary`.
    parameters.emplace_back("ErrorBundleVersion", s_instance->bundleVersion);
    Service().CustomEvent("LogError", parameters);
    AddGuiText("[LogError]  " + MapLine(parameters));
}

void MetricsWrapper::LogSelection(AnalyticsEnums::Screens screen, bool yes) {
    if (s_instance == nullptr) return;
    const std::string name = EnumExtensions::ToFriendlyString(screen);
    // The screen's friendly name is the parameter's key, and the answer goes out as text, not as a
    // bool.
    Service().CustomEvent("LogSelection", {{name, std::string(yes ? "True" : "False")}});
    AddGuiText(fmt::format("[LogSelection]  {0} = {1}", name, yes ? "True" : "False"));
}

void MetricsWrapper::LogLevelUp(std::int32_t level, std::int32_t silverAward, std::int32_t goldAward) {
    if (s_instance == nullptr) return;
    // Sends totals, not awards: 500 silver in the profile and an award of 100 give 600. An award
    // already added to the profile would be counted twice. The award is widened to 64 bits before
    // the addition, so the sum cannot overflow 32 bits.
    const std::vector<std::pair<std::string, std::int64_t>> resources = {
        {"Silver", std::int64_t{silverAward} + ProfileInfo::Silver()},
        {"Gold", std::int64_t{goldAward} + ProfileInfo::Gold()},
        {"Experience", ProfileInfo::Experience()}};
    Service().LevelUp(level, resources);
    std::vector<sdk::MetricsService::Parameter> line(resources.begin(), resources.end());
    AddGuiText(fmt::format("[LevelUp {0}]  {1}", level, MapLine(line)));
}

void MetricsWrapper::LogCurrencyEarned(const AnalyticsCurrencyParameters& earned) {
    // Earnings without any amount other than zero leave no trace, not even a mirror line.
    if (s_instance == nullptr || !earned.isAnyNotZero) return;
    std::vector<sdk::MetricsService::Parameter> line;
    for (const auto& [name, amount] : earned.ResultWithoutZero()) {
        // The service gets one call for each currency, while the mirror gathers them into a single
        // line.
        Service().CurrencyEarned(amount, name);
        line.emplace_back(name, std::int64_t{amount});
    }
    AddGuiText("[LogCurrencyEarned]  " + MapLine(line));
}

void MetricsWrapper::LogBuying(const AnalyticsBuyingParameters& purchase) {
    if (s_instance == nullptr) return;
    Service().ItemPurchase(purchase.buyingId, purchase.buyingType, purchase.buyingAmount, purchase.buyingPrice,
                           purchase.buyingCurrency);
    std::vector<sdk::MetricsService::Parameter> line;
    for (const auto& [key, value] : purchase.ToDictionary()) {
        // Visiting passes on the held value in its own type, so numbers are not turned into text
        // before `MapLine` formats them.
        std::visit([&line, &key](const auto& held) { line.emplace_back(key, held); }, value);
    }
    AddGuiText("[LogBuying]  " + MapLine(line));
}

void MetricsWrapper::LogSocial(SocialPlatform platform) {
    if (s_instance == nullptr) return;
    Service().SocialConnect(Network(platform));
    AddGuiText(fmt::format("[LogSocial]  socialNetwork: {0}", Network(platform)));
}

void MetricsWrapper::LogSocialPost(SocialPlatform platform, AnalyticsEnums::SocialPostCategory category) {
    if (s_instance == nullptr) return;
    const std::string reason = EnumExtensions::ToFriendlyString(category);
    Service().SocialPost(Network(platform), reason);
    AddGuiText(fmt::format("[LogSocialPost]  {0};  {1}", Network(platform), reason));
}

// The common path for the start and the end of a step. A step without a number is logged as an
// error and sends nothing, so a new tutorial or lesson needs an entry in the number tables first.
void MetricsWrapper::TutorialStep(const AnalyticsTutorialStep& step, bool start) {
    if (s_instance == nullptr) return;
    const std::optional<std::int32_t> number = StepNumber(step);
    if (!number) {
        engine::Debug::LogError(fmt::format("MetricsWrapper: no step number for {0}", step.name));
        return;
    }
    // The number comes first among the changing parts: value 1 of the battle lessons gives
    // "Tutorials. 2200. ", then the kind's abbreviation and the step's name split into words.
    const std::string name = fmt::format("Tutorials. {0}. {1}. {2}", *number,
                                         EnumExtensions::ToAbbreviationString(step.kind),
                                         EnumExtensions::SplitWords(step.name));
    if (start) {
        Service().ProgressionStart(name);
    } else {
        Service().ProgressionEnd(name, true);
    }
    AddGuiText(fmt::format("[{0}]  {1}", start ? "StartTutorialStep" : "EndTutorialStep", name));
    // Battle lessons stop here. The test below compares bare numbers, so a lesson with the same
    // value as a title's first or last tutorial would otherwise be taken for it.
    if (step.kind != AnalyticsEnums::Subject::Tutorial) return;
    for (const TitleTutorials& title : kTutorialStartEnd) {
        if (!GameTitles::IsGame(title.title)) continue;
        const Tutorials edge = start ? title.first : title.last;
        if (static_cast<std::int32_t>(edge) != step.value) continue;
        // The overall state is sent in addition to the step itself: -1 for the start and -2 for
        // the end, while `LogBattleLessonsSkip` sends 0.
        Service().TutorialState(start ? -1 : -2);
        AddGuiText(fmt::format("[Tutorial]  {0} {1}", start ? "Start" : "End", step.name));
    }
}

void MetricsWrapper::LogStartTutorialStep(const AnalyticsTutorialStep& step) { TutorialStep(step, true); }

void MetricsWrapper::LogEndTutorialStep(const AnalyticsTutorialStep& step) { TutorialStep(step, false); }

void MetricsWrapper::LogBattleLessonsSkip() {
    if (s_instance == nullptr) return;
    Service().TutorialState(0);
    AddGuiText("[LogBattleLessonsSkip]");
}

std::string MetricsWrapper::MirrorFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "_MetricsLog.txt").string();
}

// Reads both switches from the registered instance, so lines written before `Awake` has registered
// one are lost. The list in memory is filled even if only the file is switched on.
void MetricsWrapper::AddGuiText(std::string_view line) {
    MetricsWrapper* wrapper = s_instance;
    if (wrapper == nullptr || (!wrapper->LogInFile && !wrapper->LogDisplay)) return;
    if (wrapper->LogInFile) {
        // Opened and closed again for each line, so the text has been handed to the system when
        // the call returns. Binary mode keeps the "\r\n" as written on platforms that would expand
        // the line feed.
        std::ofstream file(MirrorFilePath(), std::ios::app | std::ios::binary);
        file << line << "\r\n";
    }
    wrapper->guiText.emplace_back(line);
    // A call adds one line, so removing one is enough to keep the limit: the eleventh line pushes
    // out the oldest.
    if (wrapper->guiText.size() > kMirrorLines) wrapper->guiText.erase(wrapper->guiText.begin());
}
