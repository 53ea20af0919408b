/*
 * Drives the offer wall as a chain of service callbacks: the hangar event configures and connects
 * the service, a connection sets the user id and requests content, ready content becomes a local
 * event, and shown content starts the next request. The placement name is stored by the first
 * request, so an unset placement means that none was made. The static entry points work through
 * the registered instance and answer false or do nothing without it.
 */
#include "src/services/offer_wall_hangar.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"

KR_COMPONENT(OfferWallHangar);

namespace {

constexpr float kRetrySeconds = 2.0f;

}  // namespace

// The tests run in order and stop at the first failure, so the instance and its placement are
// known to exist before the placement is dereferenced. With the wall off in the options, a
// connection makes no request and the placement stays unset, so the answer is false although the
// service is connected.
bool OfferWallHangar::IsOfferWallInitialized() {
    const sdk::OfferWall& service = sdk::OfferWall::Current();
    return service.IsConnected() && s_instance != nullptr && s_instance->m_bankPlacement &&
           service.IsContentReady(*s_instance->m_bankPlacement);
}

void OfferWallHangar::ShowOfferWall() {
    if (s_instance != nullptr && s_instance->m_bankPlacement) sdk::OfferWall::Current().ShowContent(*s_instance->m_bankPlacement);
}

void OfferWallHangar::Awake() {
    // A second instance leaves before it subscribes, so the hangar event and the service's
    // callbacks go to one object.
    if (s_instance != nullptr) return;
    engine::DontDestroyOnLoad(gameObject());
    s_instance = this;
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &OfferWallHangar::Init}, Dispatcher::NORMAL_PRIORITY);
}

void OfferWallHangar::OnDestroy() {
    // An unregistered duplicate must not take away the listener and the pointer that belong to the
    // registered instance.
    if (s_instance != this) return;
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &OfferWallHangar::Init});
    sdk::OfferWall::Current().SetListener(nullptr);
    s_instance = nullptr;
}

void OfferWallHangar::Init(EventId /*id*/, EventInfo* /*info*/) {
    // The flag keeps a repeated hangar event from configuring and connecting the service again.
    if (GameTitles::isAndroidGingerBread() || m_isInitialized) return;
    engine::Debug::Log("OfferWall: setting the service up");
    sdk::OfferWall& service = sdk::OfferWall::Current();
    service.Configure(GameData::offerWallAndroidSdkKey, GameData::offerWallAndroidGcmSenderId, GameData::offerWallIosSdkKey);
    service.SetDebugLogging(engine::Debug::isDebugBuild());
    // The listener is in place before `Connect`, so that the outcome of the connection reaches
    // this object.
    service.SetListener(this);
    if (!service.IsConnected()) {
        engine::Debug::Log("OfferWall: connecting");
        service.Connect(GameData::offerWallAndroidSdkKey);
    }
    m_isInitialized = true;
}

void OfferWallHangar::OnConnected() {
    sdk::OfferWall::Current().SetUserId(std::to_string(ProfileInfo::profileId));
    if (GameData::isOfferWallEnabled) {
        RequestContent();
    } else {
        engine::Debug::Log("OfferWall: the offer wall is off in the options");
    }
}

void OfferWallHangar::RequestContent() {
    if (!m_bankPlacement) {
        engine::Debug::Log("OfferWall: creating the placement " + std::string(kBankPlacement));
        m_bankPlacement = kBankPlacement;
    }
    engine::Debug::Log("OfferWall: requesting the placement's content");
    sdk::OfferWall::Current().RequestContent(*m_bankPlacement);
}

void OfferWallHangar::OnConnectFailed(const std::string& error) {
    engine::Debug::Log("OfferWall: the connection failed: " + error);
    // No service in this build is not a failure that a retry mends.
    if (error == "unavailable") return;
    StartRoutine(RetryConnecting());
}

// Makes one attempt and ends. Another failure comes back through `OnConnectFailed`, which starts a
// new routine, so the attempts go on with a pause before each and no limit on their number.
engine::Routine OfferWallHangar::RetryConnecting() {
    co_yield engine::WaitSeconds{kRetrySeconds};
    engine::Debug::Log("OfferWall: connecting again");
    sdk::OfferWall::Current().Connect({});
}

void OfferWallHangar::OnUserIdSet(bool succeeded) {
    engine::Debug::Log(succeeded ? "OfferWall: the user id is set" : "OfferWall: the user id could not be set");
}

void OfferWallHangar::OnContentReady(std::string_view /*placement*/) {
    Dispatcher::SendLocalEvent(EventId::OfferWallContentReceived);
}

void OfferWallHangar::OnContentShown(std::string_view /*placement*/) {
    engine::Debug::Log("Placement content show. Requesting new content");
    RequestContent();
}
