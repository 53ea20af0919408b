/*
 * Listens for scene changes and, once the Facebook SDK is initialised and the scene is the hangar,
 * asks the SDK for the app link. If the hangar is not initialised yet, the request is put off to a
 * one-time AfterHangarInit handler. The answer's URL is cut down to its host, and the host is
 * looked up in a fixed map of page openers. One flag keeps the put-off handler from being
 * subscribed twice, the other stops further requests after an answer.
 */
#include "src/hangar/pages/deep_links.h"

#include <cstdint>
#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/facebook_sdk.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"

KR_COMPONENT(DeepLinks);

namespace {

constexpr int kHangarInitPriority = 4;

}  // namespace

DeepLinks::DeepLinks() : m_actions(MakeActions()) {}

DeepLinks::Actions DeepLinks::MakeActions() {
    // The stored function keeps the bare pointer, so the page name must outlive the map; string
    // literals do.
    const auto open = [](const char* page) { return [page] { GUIPager::SetActivePage(page); }; };
    return {{"bank", open("Bank")},
            {"garage", open("VehicleShopWindow")},
            {"patterns", open("PatternShop")},
            {"decals", open("DecalShop")},
            {"sales", [] {
                 // Checked when the link is acted on; with no sale running the link is used up and
                 // no page opens.
                 if (!GameData::IsSaleGoing()) return;
                 const auto voice = static_cast<std::int32_t>(VoiceEventKey::OffersEnter);
                 GUIPager::SetActivePage("SpecialOffersPage", true, voice);
             }}};
}

std::string DeepLinks::Host(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return std::string(authority.substr(0, authority.find(':')));
}

void DeepLinks::Awake() { engine::SceneManager::activeSceneChanged.Add({this, &DeepLinks::OnActiveSceneChanged}); }

void DeepLinks::OnDestroy() {
    engine::SceneManager::activeSceneChanged.Remove({this, &DeepLinks::OnActiveSceneChanged});
    if (m_waitingForHangar) Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &DeepLinks::HangarInitHandler});
}

void DeepLinks::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    if (!sdk::FacebookSdk::Current().IsInitialized() || !GameData::IsHangarScene() || m_linkProcessed) return;
    const HangarController* hangar = HangarController::Instance();
    if (hangar != nullptr && hangar->IsInitialized()) {
        GetAppLink();
        return;
    }
    if (m_waitingForHangar) return;
    m_waitingForHangar = true;
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &DeepLinks::HangarInitHandler}, kHangarInitPriority);
}

void DeepLinks::HangarInitHandler(EventId, EventInfo*) {
    // Unsubscribing here makes the handler one-time; the cleared flag tells OnDestroy there is
    // nothing left to remove.
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &DeepLinks::HangarInitHandler});
    m_waitingForHangar = false;
    GetAppLink();
}

void DeepLinks::GetAppLink() {
    // Shared, so copies of the callback share one reference.
    const auto self = std::make_shared<const engine::Ref<DeepLinks>>(this);
    sdk::FacebookSdk::Current().GetAppLink([self](const sdk::FacebookResult& result) {
        // The answer may arrive after the component is gone, so the reference is tested first.
        if (*self) (*self)->AppLinkAnswered(result);
    });
}

void DeepLinks::AppLinkAnswered(const sdk::FacebookResult& result) {
    // Set before the URL is read, so an answer with no link or with an unknown host also ends the
    // asking.
    m_linkProcessed = true;
    if (result.Url.empty()) return;
    const auto action = m_actions.find(Host(result.Url));
    if (action != m_actions.end()) action->second();
}
