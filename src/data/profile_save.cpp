// The save of the client's part of the profile ("/player/save"). At most one save is in flight;
// saves asked for meanwhile fold into one repeat, built when it is sent, so it carries everything
// changed until then. The answer may carry the server's stored profile, which then replaces ours.
#include <cmath>
#include <fmt/format.h>
#include <memory>

#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_fields.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"

namespace {

// What one save in flight keeps for its handlers.
struct SaveInFlight {
    ProfileInfo::SaveCallback finishCallback;
    std::string dataToSave;
    std::int64_t timestampForSave = 0;
};

std::int64_t TruncatedNow() {
    const double now = GameData::CurrentTimeStamp();
    return std::isfinite(now) ? static_cast<std::int64_t>(std::trunc(now)) : 0;
}

void Report(const SaveInFlight& save, const ProfileServer::Answer& answer, bool withError) {
    ProfileServer::Fields pairs = {{"clientData", save.dataToSave}, {"response", answer.redactedText}};
    if (withError) pairs.emplace_back("error", answer.redactedError);
    UpwardLink<ProfileServer>::Get().ReportStats("profile", "savingFailed", pairs);
}

void Finish(const SaveInFlight& save, Http::Response* response, bool isSuccess) {
    if (save.finishCallback) save.finishCallback(response, isSuccess);
    ProfileInfo::SaveFinished(response, isSuccess);
}

void OnSaved(const SaveInFlight& save, const ProfileServer::Answer& answer) {
    if (answer.data != nullptr && answer.data->contains("profile")) {
        engine::Debug::Log("Profile data load required");
        if (!ProfileInfo::LoadProfile((*answer.data)["profile"])) {
            engine::Debug::LogError("Can't load profile! result: " + answer.redactedText);
            Finish(save, &answer.response, false);
            Report(save, answer, false);
            return;
        }
        UpwardLink<ProfileServer>::Get().IdentifyPlayer();
        engine::Debug::Log("Profile data load success");
    } else {
        ProfileInfo::lastProfileSaveTimestamp = save.timestampForSave;
    }
    Finish(save, &answer.response, true);
}

void OnFailed(const SaveInFlight& save, const ProfileServer::Answer& answer) {
    engine::Debug::LogWarning(fmt::format("Save profile data fail: {0} (error code {1}), answer: {2}",
                                          answer.redactedError, answer.errorCode, answer.redactedText));
    Report(save, answer, true);
    Finish(save, &answer.response, false);
}

}  // namespace

void ProfileInfo::SaveToServer(SaveCallback finishCallback) {
    if (m_isSaveToServerActive) {
        m_isSaveToServerRequired = true;
        if (finishCallback) m_awaitedSaveCallbacks.push_back(std::move(finishCallback));
        return;
    }
    m_isSaveToServerActive = true;
    auto save = std::make_shared<SaveInFlight>(SaveInFlight{std::move(finishCallback), PrepareForSave(), TruncatedNow()});
    const ProfileServer::Fields fields = {{"data", save->dataToSave},
                                         {"timestamp", std::to_string(save->timestampForSave)},
                                         {"lastTimestamp", std::to_string(lastProfileSaveTimestamp)}};
    const auto answered = [save](const ProfileServer::Answer& answer, bool success) {
        if (success) {
            OnSaved(*save, answer);
        } else {
            OnFailed(*save, answer);
        }
    };
    const bool sent = UpwardLink<ProfileServer>::Get().Post("/player/save", fields, answered);
    if (!sent) {
        engine::Debug::LogError("Can't save the profile: no game server client");
        m_isSaveToServerActive = false;
        Finish(*save, nullptr, false);
    }
}

std::string ProfileInfo::PrepareForSave() {
    Json data = Json::object();
    WriteFields(data, ProfileFields::Saved());
    return JsonText::Write(data);
}

void ProfileInfo::SaveFinished(Http::Response* response, bool isSuccess) {
    if (m_isSaveToServerRequired) {
        m_isSaveToServerActive = false;
        m_isSaveToServerRequired = false;
        // The repeat answers the waiting callbacks; one that cannot be sent has answered them
        // already, as failed.
        SaveToServer(nullptr);
        return;
    }
    // Taken out and the save marked idle first: a save asked for by one of these callbacks is
    // sent at once with its own data instead of being answered with this answer.
    std::vector<SaveCallback> awaited = std::move(m_awaitedSaveCallbacks);
    m_awaitedSaveCallbacks.clear();
    m_isSaveToServerActive = false;
    for (const SaveCallback& callback : awaited) callback(response, isSuccess);
}
