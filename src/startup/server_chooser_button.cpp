/*
 * Turns one `Http::Server` into a row of the window. `Initialize` fills the labels, resets the
 * ping and starts `ServerStatusRequest`, which asks the server for its networking region and
 * stores the code once it is found in the networking list. `m_region` is the gate for the rest:
 * while it is empty, `SetPing` takes no sample and the chooser neither pings nor recommends the
 * row. After that each sample updates a rolling average, shown by the label and the light.
 */
#include "src/startup/server_chooser_button.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/web/web_request.h"
#include "src/core/enum_names.h"
#include "src/core/json_prefs.h"
#include "src/core/misc_tools.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/param_dict.h"
#include "src/startup/localizer.h"
#include "src/startup/ping_indicator.h"
#include "src/startup/server_chooser.h"

KR_COMPONENT(ChooseServerButton, KR_FIELD(sizeBg), KR_FIELD(lblServerName), KR_FIELD(lblPing), KR_FIELD(lblPingVal),
             KR_FIELD(recommendedDisabler), KR_FIELD(infoReceivedActivator), KR_FIELD(pingIndicator));

namespace {

// The networking service writes region codes as short lower-case words ("eu", "asia").
bool IsRegionCode(const std::string& code) {
    // Filters what the server sent before it is compared: "eu" passes, while "EU", "us-east" and a
    // code of 17 characters do not. The `unsigned char` parameter matters, as the character tests
    // are undefined for negative values.
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return std::islower(c) != 0 || std::isdigit(c) != 0;
    });
}

}  // namespace

void ChooseServerButton::Initialize(const std::vector<std::any>& parameters) {
    // The pointer form of `any_cast` gives null for a wrong type instead of throwing, so a short
    // or wrong list ends in the log line below.
    const Http::Server* server = parameters.size() > 0 ? std::any_cast<Http::Server>(&parameters[0]) : nullptr;
    const ParamDict* common = parameters.size() > 1 ? std::any_cast<ParamDict>(&parameters[1]) : nullptr;
    if (server == nullptr || common == nullptr) {
        engine::Debug::LogError("[ChooseServerButton] Initialize needs a server and the common parameters");
        return;
    }
    m_server = *server;
    if (auto* chooser = const_cast<ParamDict*>(common)->Get<Kroval::Loading::ServerChooser*>("ServerChooser")) {
        m_serverChooser = *chooser;
    }
    const std::string regionName = EnumNames::Name(m_server->region);
    gameObject()->SetName(regionName);
    if (infoReceivedActivator) infoReceivedActivator->SetActivated(false);
    SetIsRecommended(false);
    // Large enough to sort an unmeasured row behind the measured ones.
    m_ping = kNoPing;
    const std::string nameKey = "lblServerName_" + regionName;
    // Asking `ContainsKey` first avoids the logged miss of `GetText`; a region without a text
    // shows its enum name.
    if (lblServerName) lblServerName->SetText(Localizer::ContainsKey(nameKey) ? Localizer::GetText(nameKey) : regionName);
    if (lblPing) lblPing->SetText(fmt::format("{0}:", Localizer::GetText("lblPing")));
    StartRoutine(ServerStatusRequest());
}

engine::Vector2 ChooseServerButton::GetSize() const {
    if (!sizeBg) return engine::Vector2{0.0f, 0.0f};
    const engine::Vector3 scale = sizeBg->transform()->localScale();
    // The drawn size: 200 by 50 at scale 0.5 reports 100 by 25.
    return engine::Vector2{sizeBg->dimensions.x * scale.x, sizeBg->dimensions.y * scale.y};
}

std::string ChooseServerButton::GetUniqId() const { return m_server ? EnumNames::Name(m_server->region) : std::string(); }

engine::Transform* ChooseServerButton::MainTransform() { return transform(); }

void ChooseServerButton::OnClick() {
    if (m_serverChooser && m_server) m_serverChooser->ServerChoosed(*m_server);
}

bool ChooseServerButton::IsRecommended() const { return recommendedDisabler && recommendedDisabler->Activated(); }

void ChooseServerButton::SetIsRecommended(bool value) {
    if (recommendedDisabler) recommendedDisabler->SetActivated(value);
}

void ChooseServerButton::SetPing() {
    if (!m_region) return;
    int current = -1;
    for (const net::Region& region : net::Network::Regions()) {
        if (region.Code == *m_region) current = region.Ping;
    }
    while (m_pingValues.size() >= PingValuesCapacityLimit) m_pingValues.pop_front();
    m_pingValues.push_back(current);
    // The oldest sample has made room for the new one: ten samples of 100 followed by a 200 leave
    // nine and one, a sum of 1100 and an average of 110. The sum is 64-bit so that it cannot
    // overflow, and the division drops the fraction.
    const std::int64_t sum = std::accumulate(m_pingValues.begin(), m_pingValues.end(), std::int64_t{0});
    m_ping = static_cast<std::int32_t>(sum / static_cast<std::int64_t>(m_pingValues.size()));
    if (pingIndicator) pingIndicator->SetPing(m_ping);
    if (lblPingVal) lblPingVal->SetText(MiscTools::GetCultureSpecificFormatOfNumber(m_ping));
    // Switched on by the first sample; later ones find it activated already.
    if (infoReceivedActivator && !infoReceivedActivator->Activated()) infoReceivedActivator->SetActivated(true);
}

engine::Routine ChooseServerButton::ServerStatusRequest() {
    const std::string regionName = EnumNames::Name(m_server->region);
    const std::string url = m_server->Url();
    const std::shared_ptr<web::WebRequest> request = web::WebRequest::Get(url + "/options/net");
    request->Send();
    float elapsed = 0.0f;
    bool timedOut = false;
    while (!request->isDone()) {
        // Adds up frame times, so the limit is noticed at the first frame past it.
        elapsed += engine::Time::deltaTime();
        if (elapsed > kRegionQuerySeconds) {
            timedOut = true;
            break;
        }
        co_yield engine::NextFrame{};
    }
    // A query that never answers reads as an empty answer; the request itself runs on.
    const std::string answer = timedOut ? std::string() : request->text();
    if (!timedOut && !request->error().empty()) {
        engine::Debug::LogWarning(
            fmt::format("Server {0} with Url {1} is unavalable! Error: {2}", regionName, url, request->error()));
        // The row stays in the window and can still be pressed, but without a region it gets no
        // ping and no mark.
        co_return;
    }
    const JsonPrefs prefs{std::string_view(answer)};
    const std::string code = prefs.ValueString("region", "none");
    // "none" is the default for an absent field. It would pass `IsRegionCode`, being lower-case
    // letters, so it is tested separately.
    if (!IsRegionCode(code) || code == "none") {
        engine::Debug::LogError(fmt::format("Server {0} with Url {1}: Wrong net region! JSON: {2}", regionName, url, answer));
        co_return;
    }
    // The list is filled through the chooser's `ReceiveRegions`, which may finish after this
    // query.
    co_yield engine::WaitUntil{[] { return !net::Network::Regions().empty(); }};
    for (const net::Region& region : net::Network::Regions()) {
        if (region.Code == code) {
            m_region = code;
            co_return;
        }
    }
    engine::Debug::LogError(fmt::format("Server {0} with Url {1}: Net region {2} disabled in settings!", regionName, url, code));
}
