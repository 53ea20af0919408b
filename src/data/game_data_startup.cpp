// The game data's start-up conversation: after the server choice, the local profile, the
// `/options/load` post (with the retry question), the answer's judgement and keys, the server's
// translations, the clock and `ServerDataReceived`.
#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "src/core/dispatcher.h"
#include "src/core/json_prefs.h"
#include "src/core/log_mask.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/startup_services.h"

namespace {

// Shown for a missing top-level key and for refused options alike; the exact reason goes to the
// log.
constexpr const char* kServerDataError = "Server data error";
constexpr int kBannedErrorCode = 4000;

// The message of a 503 answer that carries the server's own envelope, or nothing.
std::optional<std::string> UnavailableMessage(const std::string& text) {
    const Json body = JsonText::Read(text);
    if (!body.is_object()) return std::nullopt;
    const JsonPrefs prefs(&body);
    // The defaults of -1 fail both tests, so a body lacking either number is no envelope. Status 0
    // with error 5 passes, while status 0 with error 0 does not.
    if (prefs.ValueInt("status", -1) != 0 || prefs.ValueInt("error", -1) < 1) return std::nullopt;
    std::string message = prefs.ValueString("message");
    if (message.empty()) return std::nullopt;
    return message;
}

}  // namespace

bool GameData::ServerDataReceived() { return serverDataReceived; }

void GameData::UnsubscribeStartup() {
    // The flag makes a repeated call harmless.
    if (!m_startupSubscribed) return;
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &GameData::OnHangarInit});
    Dispatcher::Unsubscribe(EventId::ProfileServerChoosed, {this, &GameData::StartInit});
    m_startupSubscribed = false;
}

void GameData::StartInit(EventId, EventInfo*) { ReceiveServerData(); }

void GameData::ReceiveServerData() { StartRoutine(ReceiveServerDataRoutine()); }

Json GameData::CollectSystemInfo() {
    Json info = Json::object();
    info["deviceType"] = std::string(engine::DeviceTypeName(engine::SystemInfo::deviceType()));
    info["deviceModel"] = engine::SystemInfo::deviceModel();
    info["systemMemorySize"] = engine::SystemInfo::systemMemorySize();
    info["processorType"] = engine::SystemInfo::processorType();
    info["processorCount"] = engine::SystemInfo::processorCount();
    info["processorFrequency"] = engine::SystemInfo::processorFrequency();
    info["graphicsDeviceType"] = std::string(engine::GraphicsDeviceTypeName(engine::SystemInfo::graphicsDeviceType()));
    info["graphicsDeviceName"] = engine::SystemInfo::graphicsDeviceName();
    info["graphicsMemorySize"] = engine::SystemInfo::graphicsMemorySize();
    info["graphicsShaderLevel"] = engine::SystemInfo::graphicsShaderLevel();
    info["operatingSystem"] = engine::SystemInfo::operatingSystem();
    return info;
}

// Answers go to the log through this masking, because they carry the session token and service
// keys.
std::string GameData::RedactedAnswer(const Json& answer) { return LogMask::JsonText(JsonText::Write(answer)); }

// Runs across many frames: prepare, ask until an answer comes or the player gives up, judge it,
// apply it, then start the clock. Each failing exit reports through CriticalError or quits, and
// leaves serverDataReceived false, so a later call can start over.
engine::Routine GameData::ReceiveServerDataRoutine() {
    if (serverDataReceived) {
        engine::Debug::LogWarning("Server data already received! Break double loading!");
        co_return;
    }
    // The error texts and the retry question below are looked up by key, so the localization has
    // to be there first.
    co_yield engine::WaitUntil{[] { return UpwardLink<StartupServices>::Get().LocalizationLoaded(); }};
    // Stays true on each early exit; only a successful InitTime clears it.
    timeGettingError = true;
    {
        // Kept in a named local so that the task lives until the wait on it is over.
        const engine::Task<> profile = ProfileInfo::Load();
        co_yield profile;
    }

    // Declared outside the loop, because the answer it holds is judged after the loop ends.
    std::shared_ptr<StartupServices::OptionsCall> call;
    for (;;) {
        engine::Debug::Log("[GameData] /options/load");
        try {
            // Device texts are not always UTF-8; bad bytes become replacement characters.
            call = UpwardLink<StartupServices>::Get().PostOptionsLoad(
                CollectSystemInfo().dump(-1, ' ', false, Json::error_handler_t::replace));
            // Thrown inside the try block so that an unsent request shares the handling of a
            // failed post. Neither leads to the retry question.
            if (!call) throw std::runtime_error("the request was not sent");
        } catch (const std::exception& error) {
            engine::Debug::LogError(fmt::format("[GameData] /options/load: {0}", error.what()));
            CriticalError(TextLookup::GetText("NTPConnectionError"));
            co_return;
        }
        float waited = 0.0f;
        // The limit is checked once per frame, so the wait ends on the first frame whose total
        // passes it.
        while (!call->done && waited <= kOptionsAnswerSeconds) {
            co_yield engine::NextFrame{};
            waited += engine::Time::deltaTime();
        }
        // Any answer that arrived leaves the loop, even one with an HTTP or server error. Only
        // transport failures and timeouts offer a retry.
        if (call->done && !call->transportFailed) break;
        // Only a request still running is abandoned, and the function may be empty, hence the
        // second test.
        if (!call->done && call->abandon) call->abandon();

        engine::Debug::LogError(fmt::format("[GameData] /options/load failed: {0}",
                                            call->done ? call->error : std::string("no answer within 10 s")));
        // Shared with the question's callback, which may outlive this routine.
        const auto userAnswer = std::make_shared<std::optional<bool>>();
        UpwardLink<StartupServices>::Get().AskQuestion(TextLookup::GetText("RetryConnectQuestion"),
                                                       [userAnswer](bool yes) { *userAnswer = yes; });
        // Captured as a plain pointer: the frame's `userAnswer` keeps it alive.
        const std::optional<bool>* given = userAnswer.get();
        // The optional tells an open question, which has no value yet, from the answer "no", which
        // holds false.
        co_yield engine::WaitUntil{[given] { return given->has_value(); }};
        // The first star reaches the optional, the second the player's answer. On "yes" the loop
        // posts a new request with freshly collected device data.
        if (!**userAnswer) {
            QuitGame();
            co_return;
        }
    }

    // The HTTP status is judged before the parsed fields, so a gateway failure is reported as a
    // server outage and not as a connection error.
    if (call->httpStatus == 502) {
        CriticalError(TextLookup::GetText("ServerUnavailable"));
        co_return;
    }
    if (call->httpStatus == 503) {
        // Without the server's own message the player still learns that the server is down.
        const std::optional<std::string> message = UnavailableMessage(call->text);
        CriticalError(message ? *message : TextLookup::GetText("ServerUnavailable"));
        co_return;
    }
    if (call->serverErrorCode == kBannedErrorCode) {
        CriticalError(TextLookup::GetText("lblBannedMsg"));
        co_return;
    }
    // Past this check `data` is not null, which the call below relies on.
    if (call->haveErrors || !call->data) {
        engine::Debug::LogError(fmt::format("[GameData] /options/load answered with an error: {0}", call->error));
        CriticalError(TextLookup::GetText("NTPConnectionError"));
        co_return;
    }

    switch (ApplyServerAnswer(*call->data)) {
        case AnswerOutcome::Ended:
            co_return;
        case AnswerOutcome::MandatoryUpdate:
            // Marks the data as received, so another load is refused, but neither starts the clock
            // nor sends ServerDataReceived.
            serverDataReceived = true;
            co_return;
        case AnswerOutcome::Applied:
            break;
    }
    // An empty optional means there is nothing to wait for.
    if (std::optional<engine::Task<>> translations = UpwardLink<StartupServices>::Get().LoadServerLocalization()) {
        co_yield *translations;
    }
    // Has to precede the repeating tick, which computes from the base stamp set here.
    InitTime();
    InvokeRepeating(&GameData::GameTimerTick, 0.0f, 1.0f);
    // Set before the event, so a listener that asks ServerDataReceived() already gets true.
    serverDataReceived = true;
    Dispatcher::SendLocalEvent(EventId::ServerDataReceived);
}

GameData::AnswerOutcome GameData::ApplyServerAnswer(const Json& answer) {
    // The reader points at the caller's answer, which has to stay alive during the call.
    JsonPrefs prefs(&answer);
    const auto missing = [&answer](std::string_view message) {
        engine::Debug::LogError(fmt::format("{0}{1}", message, RedactedAnswer(answer)));
        CriticalError(kServerDataError);
        return AnswerOutcome::Ended;
    };
    try {
        // Being present is not enough: the version has to be an object, since its fields are read
        // by path.
        if (!JsonPrefs::IsDict(prefs.Value("version"))) {
            return missing("'Version' key in loaded options not found, options: ");
        }
        const std::string newest = prefs.ValueString("version/version", "0");
        // "0" stands for no known version and is stored as empty text; a missing field takes the
        // same way through the default.
        ProfileInfo::SetVersion(newest == "0" ? std::string() : newest);
        ProfileInfo::SetImportantUpdate(prefs.ValueInt("version/important", 0) == 1);
        ProfileInfo::SetMarketURL(prefs.ValueString("version/market", ""));
        // Returns before the time, player and options are read, so a mandatory update does not
        // depend on those keys being present.
        if (ProfileInfo::ImportantUpdate()) return AnswerOutcome::MandatoryUpdate;

        if (!prefs.Contains("time")) return missing("'time' key in loaded options not found, options: ");
        // Anchors the clock to the moment of this call; InitTime later builds the base stamp from
        // it.
        ReceiveServerTime(prefs.ValueLong("time", 0));

        if (!prefs.Contains("location")) return missing("'location' key in loaded options not found, options: ");
        ProfileInfo::SetCountryCode(engine::ToAsciiLower(prefs.ValueString("location/country_code", "")));

        if (!prefs.Contains("playerId")) return missing("'playerId' key in loaded options not found, options: ");
        ProfileInfo::profileId = prefs.ValueInt("playerId", 0);
        ProfileInfo::SetPlayerPrivilege(prefs.ValueInt("playerPrivilege", 0));
        UpwardLink<StartupServices>::Get().SetSessionToken(prefs.ValueString("token", ""));

        if (!prefs.Contains("options")) return missing("'options' key in loaded options not found, options: ");
        // Left open on purpose of scope: the reader is local and ends with this function.
        prefs.BeginGroup("options");
        if (!LoadServerOptions(prefs)) {
            engine::Debug::LogError(fmt::format("'options' load error, options: {0}", RedactedAnswer(answer)));
            CriticalError(kServerDataError);
            return AnswerOutcome::Ended;
        }
    } catch (const std::exception& error) {
        UpwardLink<StartupServices>::Get().ReportException("GameData.ReceiveServerData", error);
        engine::Debug::LogError(fmt::format("[GameData] ReceiveServerData: {0}", error.what()));
    }
    // Reached after a full read and also after a caught exception, in which case the values set
    // before the throw remain.
    return AnswerOutcome::Applied;
}
