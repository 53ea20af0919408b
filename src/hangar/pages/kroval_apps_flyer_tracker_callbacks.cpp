/*
 * Holds the install data until a hangar or profile event comes, then posts it to the game server.
 * Arriving data starts no send by itself; the events do. A stored preference marks a successful
 * send across runs, and a member flag keeps two sends from overlapping. After success the
 * component stops listening.
 */
#include "src/hangar/pages/kroval_apps_flyer_tracker_callbacks.h"

#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/sdk/attribution.h"
#include "src/core/dispatcher.h"
#include "src/server/manager.h"

KR_COMPONENT(KrovalAppsFlyerTrackerCallbacks);

namespace {

// Kept outside the component because the receiver is a static function with no instance; a later
// delivery replaces an earlier one.
std::optional<std::string> g_conversionData;

bool AlreadySent() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    // Without preferences the data counts as not sent.
    return prefs != nullptr && prefs->GetInt(KrovalAppsFlyerTrackerCallbacks::kSentKey, 0) != 0;
}

}  // namespace

const std::optional<std::string>& KrovalAppsFlyerTrackerCallbacks::ConversionData() { return g_conversionData; }

void KrovalAppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& data) { g_conversionData = data; }

void KrovalAppsFlyerTrackerCallbacks::ForgetConversionData() { g_conversionData.reset(); }

void KrovalAppsFlyerTrackerCallbacks::Awake() {
    // The receiver is static, so it stays valid after this component is destroyed.
    sdk::Attribution::SetConversionDataReceiver(&KrovalAppsFlyerTrackerCallbacks::didReceiveConversionData);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &KrovalAppsFlyerTrackerCallbacks::ProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &KrovalAppsFlyerTrackerCallbacks::ProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
}

void KrovalAppsFlyerTrackerCallbacks::OnDestroy() { Unsubscribe(); }

void KrovalAppsFlyerTrackerCallbacks::Unsubscribe() {
    // Called both after a successful send and on destruction; the flag makes the second call do
    // nothing.
    if (!m_subscribed) return;
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &KrovalAppsFlyerTrackerCallbacks::ProfileLoaded});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer,
                            {this, &KrovalAppsFlyerTrackerCallbacks::ProfileLoaded});
    m_subscribed = false;
}

void KrovalAppsFlyerTrackerCallbacks::ProfileLoaded(EventId, EventInfo*) {
    // Two events can come close together, so a running request blocks the next. The data is tested
    // last and stays held after sending.
    if (m_networkTransferInProgress || AlreadySent() || !g_conversionData) return;
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kConversionPath);
    request->Form().AddField("conversionData", *g_conversionData);
    // Set before the request starts, because both answers clear it.
    m_networkTransferInProgress = true;
    // Shared, so copies of the callbacks share one reference.
    const auto self = std::make_shared<const engine::Ref<KrovalAppsFlyerTrackerCallbacks>>(this);
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [self](Http::Response&) {
            // The mark is stored before the component is looked at, so a send that succeeded
            // counts even if the component is gone by then.
            if (engine::Prefs* prefs = engine::Prefs::Instance()) {
                prefs->SetInt(kSentKey, 1);
                prefs->TrySave("KrovalAppsFlyerTrackerCallbacks");
            }
            if (!*self) return;
            (*self)->Unsubscribe();
            (*self)->m_networkTransferInProgress = false;
        },
        [self](Http::Response&) {
            engine::Debug::LogError("KrovalAppsFlyerTrackerCallbacks: error while sending conversion data.");
            // The subscriptions stay and no mark is written, so the next event tries again.
            if (*self) (*self)->m_networkTransferInProgress = false;
        });
}
