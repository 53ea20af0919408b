/*
 * Settles which game server the run talks to. `StartInit` needs two independent signals, the web
 * platform event and the loaded texts with the splash screen, and runs once when the later one
 * arrives. A sole server or a matching stored region leads straight to `ServerChoosed`; otherwise
 * the window opens and two routines start, one fetching the networking regions, the other pinging
 * them in rounds. Each round gives the rows new samples and moves the recommended mark. A click on
 * a row ends in `ServerChoosed` as well.
 */
#include "src/startup/server_chooser.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/net/network.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/param_dict.h"
#include "src/gui/containers/uni_aligner.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/server_chooser_button.h"
#include "src/startup/web_tools.h"

using Kroval::Loading::ServerChooser;

KR_COMPONENT(ServerChooser, KR_FIELD(wrapper), KR_FIELD(bg), KR_FIELD(headerBg), KR_FIELD(aligner), KR_FIELD(factory));

namespace Kroval::Loading {

namespace {

// Process-wide, so the choice outlives the component. `CurrentServer` hands out a pointer into it,
// and a later choice overwrites the server behind that pointer.
std::optional<Http::Server> g_currentServer;

}  // namespace

const Http::Server* ServerChooser::CurrentServer() { return g_currentServer ? &*g_currentServer : nullptr; }

void ServerChooser::ClearChoose() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    // Only the stored region is forgotten; `CurrentServer` keeps its answer for the rest of this
    // run.
    prefs->DeleteKey(PREFS_KEY);
    prefs->TrySave("[ServerChooser]");
    WebTools::SyncFS();
}

void ServerChooser::Awake() {
    if (wrapper) wrapper->SetActive(false);
    // With the server data already received there is nothing to choose. `m_subscribed` then stays
    // false, which also keeps `Start` and `OnDestroy` from doing anything.
    if (GameData::ServerDataReceived()) return;
    Dispatcher::Subscribe(EventId::AfterWebPlatformDefined, {this, &ServerChooser::AfterWebPlatformDefined}, 1);
    Dispatcher::Subscribe(EventId::ResolutionChanged, {this, &ServerChooser::OnResolutionChanged}, 3);
    m_subscribed = true;
}

void ServerChooser::OnDestroy() {
    if (!m_subscribed) return;
    Dispatcher::Unsubscribe(EventId::AfterWebPlatformDefined, {this, &ServerChooser::AfterWebPlatformDefined});
    Dispatcher::Unsubscribe(EventId::ResolutionChanged, {this, &ServerChooser::OnResolutionChanged});
}

void ServerChooser::Start() {
    if (m_subscribed) StartRoutine(StartRoutineBody());
}

engine::Routine ServerChooser::StartRoutineBody() {
    // `StartInit` depends on both waits: the rows read their labels from `Localizer`, and the
    // splash screen is switched as the window opens or a server is chosen.
    co_yield engine::WaitUntil{[] { return Localizer::Loaded(); }};
    co_yield engine::WaitUntil{[] { return KrovalSplashScreen::Instance() != nullptr; }};
    m_isGameDataInitialized = true;
    ExecuteStartInitIfCan();
}

void ServerChooser::AfterWebPlatformDefined(EventId, EventInfo*) {
    m_isWebPlatformDefined = true;
    ExecuteStartInitIfCan();
}

void ServerChooser::OnResolutionChanged(EventId, EventInfo*) { UpdateWindow(); }

void ServerChooser::ExecuteStartInitIfCan() {
    // Both signals call this, in either order; the first finds the other flag still false. The
    // third flag keeps a repeated platform event from starting the choice again.
    if (m_isWebPlatformDefined && m_isGameDataInitialized && !m_isStartInitExecuted) StartInit();
}

void ServerChooser::StartInit() {
    m_isStartInitExecuted = true;
    Http::Manager* manager = Http::Manager::Instance();
    const std::vector<Http::Server> servers = manager != nullptr ? manager->GetAvailableServers() : std::vector<Http::Server>{};
    if (servers.empty()) {
        engine::Debug::LogError("No any server available for connecting!");
        return;
    }
    engine::Prefs* prefs = engine::Prefs::Instance();
    // Moves an entry stored without a region to the Europe key and stores Europe as the choice.
    // This has to precede the stored-region lookup below, which then picks Europe without opening
    // the window if that server is available. Deleting the old key makes the move happen once.
    if (prefs != nullptr && prefs->HasKey(kLegacyGuidKey)) {
        prefs->SetString(std::string("GUID_") + EnumNames::Name(WorldRegion::Europe), prefs->GetString(kLegacyGuidKey));
        prefs->DeleteKey(kLegacyGuidKey);
        prefs->SetInt(PREFS_KEY, static_cast<int>(WorldRegion::Europe));
        prefs->TrySave("[ServerChooser]");
    }
    if (servers.size() == 1) {
        ServerChoosed(servers.front());
        return;
    }
    if (prefs != nullptr && prefs->HasKey(PREFS_KEY)) {
        const int stored = prefs->GetInt(PREFS_KEY, -2);
        for (const Http::Server& server : servers) {
            // A stored region that no available server has matches nothing, so the window opens as
            // on a first start.
            if (static_cast<int>(server.region) == stored) {
                ServerChoosed(server);
                return;
            }
        }
    }
    if (wrapper) wrapper->SetActive(true);
    KrovalSplashScreen::SetActive(false, false);
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    if (!factory) {
        engine::Debug::LogError("[ServerChooser] no factory for the server rows");
        return;
    }
    if (!factory->Items().empty()) return;
    // Each element must hold exactly an `Http::Server`, since the row's `any_cast` yields null for
    // another type.
    std::vector<std::any> rows(servers.begin(), servers.end());
    ParamDict parameters;
    parameters.Add("ServerChooser", this);
    factory->CreateAll(rows, nullptr, true, &parameters);
    UpdateWindow();
    StartRoutine(ReceiveRegions());
    StartRoutine(PingNetRegions());
}

void ServerChooser::ServerChoosed(const Http::Server& server) {
    engine::Debug::Log(fmt::format("Server choosed: {0} - {1}", EnumNames::Name(server.region), server.Url()));
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(PREFS_KEY, static_cast<int>(server.region));
    // The server, the splash screen and the client's region are all set before the event goes out,
    // so its listeners can rely on them.
    g_currentServer = server;
    KrovalSplashScreen::SetActive(true, false);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    if (wrapper) wrapper->SetActive(false);
    if (Http::Manager* manager = Http::Manager::Instance()) manager->SetRegion(server.region);
    EventInfo_SimpleEvent payload;
    Dispatcher::SendLocalEvent(EventId::ProfileServerChoosed, &payload);
}

void ServerChooser::UpdateWindow() {
    if (!bg || !factory) return;
    const ui::ScrollableArea* area = factory->ScrollableArea();
    const float content = area != nullptr ? area->ContentLength() : 0.0f;
    const float header = headerBg ? headerBg->dimensions.y * headerBg->transform()->localScale().y : 0.0f;
    const float scaleY = bg->transform()->localScale().y;
    // Dimensions are unscaled, so the wanted height is divided by the background's own scale:
    // content 300 plus header 50 at scale 0.5 gives 700. A zero scale leaves the size alone.
    if (scaleY != 0.0f) bg->SetDimensions(engine::Vector2{bg->dimensions.x, (content + header) / scaleY});
    if (aligner) aligner->Align();
}

engine::Routine ServerChooser::ReceiveRegions() {
    net::Network::SetAppId(GameData::GetBundleId());
    if (!net::Network::OfflineMode()) net::Network::Connect("-1");
    // The connection is opened for the region list and closed once that list has entries. The
    // rows' `ServerStatusRequest` waits for the same list.
    co_yield engine::WaitUntil{[] { return !net::Network::Regions().empty(); }};
    net::Network::Disconnect();
}

std::vector<ChooseServerButton*> ServerChooser::Rows() const {
    std::vector<ChooseServerButton*> rows;
    if (!factory) return rows;
    for (const Factory::Entry& entry : factory->Items()) {
        if (auto* row = dynamic_cast<ChooseServerButton*>(entry.Get())) rows.push_back(row);
    }
    return rows;
}

engine::Routine ServerChooser::PingNetRegions() {
    for (;;) {
        // Repeated each round because rows learn their region at different times. Codes are kept
        // once: rows with "eu", "asia" and "eu" lead to two pings, not three.
        for (const ChooseServerButton* row : Rows()) {
            if (!row->Region()) continue;
            if (std::find(m_netRegionsToPing.begin(), m_netRegionsToPing.end(), *row->Region()) == m_netRegionsToPing.end()) {
                m_netRegionsToPing.push_back(*row->Region());
            }
        }
        for (const std::string& code : m_netRegionsToPing) {
            if (!net::Network::PingRegion(code)) continue;
            // One region is pinged at a time. The list can be walked across these waits because
            // only the loop above adds to it.
            co_yield engine::WaitWhile{[] { return net::Network::IsPinging(); }};
        }
        co_yield engine::WaitWhile{[] { return net::Network::IsPinging(); }};
        for (ChooseServerButton* row : Rows()) {
            if (!row->Region()) continue;
            // A row whose region became known during the pings may have a code that was not
            // measured; it waits for the next round.
            if (std::find(m_netRegionsToPing.begin(), m_netRegionsToPing.end(), *row->Region()) != m_netRegionsToPing.end()) {
                row->SetPing();
            }
        }
        OnServerPingReceived();
        // Ends the round with a pause of a frame; while no region is known, the waits above may
        // have nothing to wait for.
        co_yield engine::NextFrame{};
    }
}

void ServerChooser::OnServerPingReceived() {
    std::vector<ChooseServerButton*> rows = Rows();
    for (ChooseServerButton* row : rows) row->SetIsRecommended(false);
    // Sorts a local list of pointers, so the rows keep their places in the window. With averages
    // 120, 90 and 90 the second row is marked, as the stable sort leaves it ahead of the third.
    std::stable_sort(rows.begin(), rows.end(), [](const ChooseServerButton* a, const ChooseServerButton* b) {
        return a->Ping() < b->Ping();
    });
    for (ChooseServerButton* row : rows) {
        if (row->Region()) {
            row->SetIsRecommended(true);
            return;
        }
    }
}

}  // namespace Kroval::Loading
