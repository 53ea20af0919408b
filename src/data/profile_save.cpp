// The save of the client's part of the profile ("/player/save"). At most one save is in flight;
// saves asked for meanwhile fold into one repeat, built when it is sent, so it carries everything
// changed until then. The answer may carry the server's stored profile, which then replaces ours.
#include <cmath>
#include <fmt/format.h>
#include <memory>

#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_links.h"
#include "src/core/number_text.h"

namespace {

// What one save in flight keeps for its handlers.
struct SaveInFlight {
    ProfileInfo::SaveCallback finishCallback;
    std::string dataToSave;
    std::int64_t timestampForSave = 0;
};

Json IntList(const std::vector<std::int32_t>& items) {
    Json list = Json::array();
    for (const std::int32_t item : items) list.push_back(item);
    return list;
}

std::int64_t TruncatedNow() {
    const double now = GameData::CurrentTimeStamp();
    return std::isfinite(now) ? static_cast<std::int64_t>(std::trunc(now)) : 0;
}

void Report(const SaveInFlight& save, const ProfileLinks::Answer& answer, bool withError) {
    const auto& report = ProfileLinks::Get().reportStats;
    if (!report) return;
    ProfileLinks::Fields pairs = {{"clientData", save.dataToSave}, {"response", answer.redactedText}};
    if (withError) pairs.emplace_back("error", answer.redactedError);
    report("profile", "savingFailed", pairs);
}

void Finish(const SaveInFlight& save, Http::Response& response, bool isSuccess) {
    if (save.finishCallback) save.finishCallback(response, isSuccess);
    ProfileInfo::SaveFinished(response, isSuccess);
}

void OnSaved(const SaveInFlight& save, const ProfileLinks::Answer& answer) {
    if (answer.data != nullptr && answer.data->contains("profile")) {
        engine::Debug::Log("Profile data load required");
        if (!ProfileInfo::LoadProfile((*answer.data)["profile"])) {
            engine::Debug::LogError("Can't load profile! result: " + answer.redactedText);
            Finish(save, answer.response, false);
            Report(save, answer, false);
            return;
        }
        if (ProfileLinks::Get().identifyPlayer) ProfileLinks::Get().identifyPlayer();
        engine::Debug::Log("Profile data load success");
    } else {
        ProfileInfo::lastProfileSaveTimestamp = save.timestampForSave;
    }
    Finish(save, answer.response, true);
}

void OnFailed(const SaveInFlight& save, const ProfileLinks::Answer& answer) {
    engine::Debug::LogWarning(fmt::format("Save profile data fail: {0} (error code {1}), answer: {2}",
                                          answer.redactedError, answer.errorCode, answer.redactedText));
    Report(save, answer, true);
    Finish(save, answer.response, false);
}

}  // namespace

void ProfileInfo::SaveToServer(SaveCallback finishCallback) {
    if (m_isSaveToServerActive) {
        m_isSaveToServerRequired = true;
        if (finishCallback) m_awaitedSaveCallbacks.push_back(std::move(finishCallback));
        return;
    }
    const auto& post = ProfileLinks::Get().post;
    m_isSaveToServerActive = true;
    auto save = std::make_shared<SaveInFlight>(SaveInFlight{std::move(finishCallback), PrepareForSave(), TruncatedNow()});
    const ProfileLinks::Fields fields = {{"data", save->dataToSave},
                                         {"timestamp", std::to_string(save->timestampForSave)},
                                         {"lastTimestamp", std::to_string(lastProfileSaveTimestamp)}};
    const bool sent = post && post("/player/save", fields, [save](const ProfileLinks::Answer& answer, bool success) {
        if (success) {
            OnSaved(*save, answer);
        } else {
            OnFailed(*save, answer);
        }
    });
    if (!sent) {
        engine::Debug::LogError("Can't save the profile: no game server client");
        m_isSaveToServerActive = false;
    }
}

std::string ProfileInfo::PrepareForSave() {
    const ProfileLinks& links = ProfileLinks::Get();
    Json tutorials = Json::object();
    for (const auto& [tutorial, done] : accomplishedTutorials) tutorials[EnumNames::Name(tutorial)] = done;
    const engine::Vector3 acceleration = links.settingsAcceleration ? links.settingsAcceleration() : initialAcceleration;
    Json data = Json::object();
    data["Gold"] = Gold();
    data["Silver"] = Silver();
    data["Fuel"] = Fuel();
    data["MaxFuel"] = MaxFuel();
    data["DoubleExpTanks"] = IntList(doubleExpVehicles);
    data["CompletedTutorials"] = std::move(tutorials);
    data["InitialAcceleration"] = {{"x", NumberText::FloatAsDouble(acceleration.x)},
                                   {"y", NumberText::FloatAsDouble(acceleration.y)},
                                   {"z", NumberText::FloatAsDouble(acceleration.z)}};
    data["OverallBattleStatisticsJson"] = links.overallBattleStatsJson ? links.overallBattleStatsJson() : "{}";
    data["LaunchesCount"] = launchesCount;
    data["TutorialIndex"] = TutorialIndex();
    data["Achievements"] = savedAchievements;
    data["ConsumableInventoryPanelItems"] = IntList(consumableInventoryPanelItems);
    data["SuperWeaponsInventoryPanelItems"] = IntList(superWeaponsInventoryPanelItems);
    data["Invert"] = isInvert;
    data["SliderControl"] = isSliderControl;
    data["FireOnDoubleTap"] = isFireOnDoubleTap;
    data["HideMyFlag"] = isHideMyFlag;
    data["PushForDailyBonus"] = isPushForDailyBonus;
    data["PushForUpgrade"] = isPushForUpgrade;
    data["PushForFuel"] = isPushForFuel;
    data["VoiceDisabled"] = isVoiceDisabled;
    data["AvatarOption"] = avatarOption;
    data["ControlOption"] = controlOption;
    data["AutoAimingType"] = autoAimingType;
    data["LanguageIndex"] = languageIndex;
    data["GameMode"] = EnumNames::Number(GameData::Mode());
    data["LastMapId"] = lastMapId;
    data["LastSessionVipStatus"] = IsPlayerVIP();
    return JsonText::Write(data);
}

void ProfileInfo::SaveFinished(Http::Response& response, bool isSuccess) {
    if (m_isSaveToServerRequired) {
        m_isSaveToServerActive = false;
        m_isSaveToServerRequired = false;
        SaveToServer(nullptr);
        if (m_isSaveToServerActive) return;
        // The repeat could not be sent: its callbacks learn that now, as failed.
        isSuccess = false;
    }
    // Taken out and the save marked idle first: a save asked for by one of these callbacks is
    // sent at once with its own data instead of being answered with this answer.
    std::vector<SaveCallback> awaited = std::move(m_awaitedSaveCallbacks);
    m_awaitedSaveCallbacks.clear();
    m_isSaveToServerActive = false;
    for (const SaveCallback& callback : awaited) callback(response, isSuccess);
}
