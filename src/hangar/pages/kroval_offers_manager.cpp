/*
 * Creates a button for each usable offer, reports clicks and installs to the server, and polls for
 * the promoted packages. The hangar event builds the buttons; profile loads refresh their
 * visibility and queue the offers already clicked. The queue is worked by a single chain of
 * delayed checks, in which an offer stays until its install is reported. Server answers may
 * outlive the manager, so their callbacks hold a reference that is tested first.
 */
#include "src/hangar/pages/kroval_offers_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/ui/sprite_collection.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/manager.h"

KR_COMPONENT(KrovalOffersManager, KR_FIELD(buttonsPanel), KR_FIELD(buttonPrefab), KR_FIELD(sprCollectionData));

using Kroval::Offers::GameOfferButton;

namespace {

// Set on waking and cleared on destruction; `Instance` gives null in between managers.
KrovalOffersManager* g_krovalOffersManager = nullptr;

constexpr float kNextOfferDelay = 1.0f;
// An offer that is not installed waits longer than one that was dealt with, as the user needs time
// to install it.
constexpr float kNotInstalledDelay = 3.0f;

// The id ends up in a request path as one segment, so dot segments are refused too.
bool IsSafeId(const std::string& id) {
    // An empty id or ".." has no character other than a dot and is refused; "game.one-2" passes.
    return id.find_first_not_of('.') != std::string::npos && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

void Report(const std::string& path, std::function<void(bool)> result) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) {
        // Without a server manager the result comes at once, before `Report` returns, so callers
        // must set their state first.
        if (result) result(false);
        return;
    }
    // Only one of the two answers should use the callback, but both lambdas need it, so they share
    // it.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(result));
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(path), [shared](Http::Response&) { if (*shared) (*shared)(true); },
        [shared](Http::Response&) { if (*shared) (*shared)(false); });
}

}  // namespace

KrovalOffersManager* KrovalOffersManager::Instance() { return g_krovalOffersManager; }

// Shared, so copies of an answer's callback share one reference.
std::shared_ptr<const engine::Ref<KrovalOffersManager>> KrovalOffersManager::Self() {
    return std::make_shared<const engine::Ref<KrovalOffersManager>>(this);
}

void KrovalOffersManager::Awake() {
    g_krovalOffersManager = this;
    if (!buttonsPanel || !buttonPrefab) {
        engine::Debug::LogError("KrovalOffersManager: buttonsPanel and buttonPrefab are required!");
        // Without the panel or template nothing is subscribed, and so no button is ever built.
        return;
    }
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &KrovalOffersManager::StartInit},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &KrovalOffersManager::OnProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
}

void KrovalOffersManager::OnDestroy() {
    if (m_subscribed) {
        Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &KrovalOffersManager::StartInit});
        Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &KrovalOffersManager::OnProfileLoaded});
    }
    // A newer manager may already have taken the pointer; only the owner clears it.
    if (g_krovalOffersManager == this) g_krovalOffersManager = nullptr;
}

void KrovalOffersManager::StartInit(EventId, EventInfo*) {
    if (GameData::gamesOffers.empty()) return;
    for (const std::shared_ptr<GameOffer>& offer : GameData::gamesOffers) {
        // The hangar event can come again, so offers that already have a button are skipped.
        if (!offer || !offer->enabled || m_buttons.contains(offer->id)) continue;
        try {
            if (!IsSafeId(offer->id)) {
                engine::Debug::LogError("KrovalOffersManager: the offer id \"" + offer->id +
                                        "\" is not usable; no button");
                continue;
            }
            // The button's icons are named by the offer id, so an offer without such a sprite gets
            // no button.
            if (!sprCollectionData || sprCollectionData->GetSpriteIdByName(offer->id) < 0) {
                engine::Debug::LogError("Sprite for game offer " + offer->id + " not found!");
                continue;
            }
            engine::GameObject* object = engine::Instantiate(*buttonPrefab);
            auto* button = object->GetComponent<GameOfferButton>();
            auto* row = object->GetComponent<Kroval::ButtonsPanel::PanelButton>();
            if (button == nullptr || row == nullptr) {
                // The copy is destroyed and the loop ends, as the same template would fail for
                // each further offer.
                engine::Object::Destroy(object);
                engine::Debug::LogError("KrovalOffersManager: the button template lacks its button or panel row");
                return;
            }
            button->SetGame(offer);
            button->Clicked.Add({this, &KrovalOffersManager::OnButtonClicked});
            // Just before the column's last button.
            buttonsPanel->AddButton(row, static_cast<int>(buttonsPanel->buttons.size()) - 1);
            m_buttons[offer->id] = button;
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        }
    }
    // New buttons take their visibility from the profile states already loaded.
    CheckButtonsStates();
}

void KrovalOffersManager::OnProfileLoaded(EventId, EventInfo*) { CheckButtonsStates(); }

void KrovalOffersManager::CheckButtonsStates() {
    for (const auto& [id, button] : m_buttons) {
        if (!button) continue;
        const auto state = ProfileInfo::krovalOffers.find(id);
        // An offer the profile does not know counts as not installed, and its button stays
        // visible.
        const bool installed =
            state != ProfileInfo::krovalOffers.end() && state->second == ProfileInfo::KrovalOffersStates::Installed;
        button->gameObject()->SetActive(!installed);
        // A click from an earlier session resumes its wait for the install here. Repeated profile
        // loads do no harm, because the queue takes each id once.
        if (state != ProfileInfo::krovalOffers.end() && state->second == ProfileInfo::KrovalOffersStates::Clicked) {
            AddToQueue(id);
        }
    }
}

void KrovalOffersManager::OnButtonClicked(GameOfferButton* button) {
    engine::Debug::Log("Offer button clicked");
    // While one click is being reported, further clicks on any offer are ignored.
    if (m_clickSending || button == nullptr || !button->gameOffer()) return;
    // Set before `OfferClick`, which can answer immediately; setting it afterwards would leave it
    // on and block later clicks.
    m_clickSending = true;
    const std::shared_ptr<GameOffer> offer = button->gameOffer();
    // The lambda holds the offer itself, so its url and id remain readable when the answer
    // arrives.
    OfferClick(offer->id, [self = Self(), offer](bool success) {
        if (!*self) return;
        (*self)->m_clickSending = false;
        // The flag is already cleared, so after a failed report the user can click again; the
        // store page opens only once the server has recorded the click.
        if (!success) return;
        HelpTools::OpenURL(offer->url);
        (*self)->AddToQueue(offer->id);
    });
}

void KrovalOffersManager::AddToQueue(const std::string& id) {
    if (std::find(m_queue.begin(), m_queue.end(), id) != m_queue.end()) return;
    engine::Debug::Log("KrovalOffersManager::AddToQueue('" + id + "')");
    m_queue.push_back(id);
    // A running chain will reach the new id by itself; a second chain would make the checks
    // overlap.
    if (m_started) return;
    m_started = true;
    engine::Debug::Log("KrovalOffersManager::Check - STARTED");
    Check();
}

void KrovalOffersManager::Check() {
    engine::Debug::Log("KrovalOffersManager::Check");
    if (m_queue.empty()) {
        engine::Debug::Log("KrovalOffersManager::Check - STOPPED");
        // Clearing the flag lets the next `AddToQueue` start a new chain.
        m_started = false;
        return;
    }
    // A copy, because the front element is popped below while the id is still in use.
    const std::string id = m_queue.front();
    const auto button = m_buttons.find(id);
    // An id without a live button or offer cannot be checked and is dropped; the rest follow after
    // the short delay.
    if (button == m_buttons.end() || !button->second || !button->second->gameOffer()) {
        m_queue.pop_front();
        Invoke(&KrovalOffersManager::Check, kNextOfferDelay);
        return;
    }
    const std::string& bundleId = button->second->gameOffer()->bundleId;
    if (GameData::IsPackageIntalled(bundleId)) {
        engine::Debug::Log("KrovalOffersManager::Check - Package installed, Send info to server");
        // The id stays at the front while the request runs and no check is scheduled until the
        // answer, so `InstallAnswered` finds the same id there; ids added meanwhile go to the
        // back.
        OfferInstalled(id, [self = Self()](bool success) {
            if (*self) (*self)->InstallAnswered(success);
        });
        return;
    }
    engine::Debug::Log("KrovalOffersManager::Check - Package '" + bundleId + "' not installed");
    // Moved to the back so that one missing package does not hold up the others: a, b becomes b,
    // a, and b is checked next.
    m_queue.push_back(id);
    m_queue.pop_front();
    Invoke(&KrovalOffersManager::Check, kNotInstalledDelay);
}

void KrovalOffersManager::InstallAnswered(bool success) {
    engine::Debug::Log(std::string("KrovalOffersManager::Check - Install request done, result = ") +
                       (success ? "True" : "False"));
    if (!m_queue.empty()) {
        // On failure the id goes to the back for another try, so a, b becomes b, a; on success
        // only b remains. The button is not hidden here but when the profile reports the offer as
        // installed.
        if (!success) m_queue.push_back(m_queue.front());
        m_queue.pop_front();
    }
    // Scheduled even when the queue is now empty, since that next check is what ends the chain.
    Invoke(&KrovalOffersManager::Check, kNextOfferDelay);
}

void KrovalOffersManager::OfferClick(const std::string& id, std::function<void(bool)> result) {
    // The id is appended to the path as it stands; ids reaching this through a button have passed
    // `IsSafeId`.
    Report(kClickPath + id, std::move(result));
}

void KrovalOffersManager::OfferInstalled(const std::string& id, std::function<void(bool)> result) {
    Report(kInstallPath + id, std::move(result));
}
