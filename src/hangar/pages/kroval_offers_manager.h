// `KrovalOffersManager`: puts a button for every enabled cross-promotion offer into the main
// menu's button column, reports a press to the game server before opening the title's store page,
// and then checks in a loop whether the title got installed, reporting that once it has. Which
// buttons show follows the profile's offer states, which only the server writes. One per hangar
// scene; its loop ends with it. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/containers/vertical_panel.h"
#include "src/hangar/pages/game_offer_button.h"

class EventInfo;

namespace ui {
class SpriteCollection;
}

class KrovalOffersManager : public engine::Behaviour {
public:
    static constexpr const char* kClickPath = "/kroval/offers/click/";
    static constexpr const char* kInstallPath = "/kroval/offers/install/";

    // Set in the scene.
    engine::Ref<Kroval::ButtonsPanel::VerticalPanel> buttonsPanel;
    std::shared_ptr<engine::ObjectTemplate> buttonPrefab;
    std::shared_ptr<ui::SpriteCollection> sprCollectionData;

    // The live one, or null.
    static KrovalOffersManager* Instance();
    const std::map<std::string, engine::Ref<Kroval::Offers::GameOfferButton>>& Buttons() const { return m_buttons; }
    const std::deque<std::string>& Queue() const { return m_queue; }

    // Handler of `AfterHangarInit`.
    void StartInit(EventId id, EventInfo* info);
    // Handler of `ProfileInfoLoadedFromServer`.
    void OnProfileLoaded(EventId id, EventInfo* info);
    void CheckButtonsStates();
    void OnButtonClicked(Kroval::Offers::GameOfferButton* button);
    void AddToQueue(const std::string& id);

    // The two reports; `result` hears true on success.
    static void OfferClick(const std::string& id, std::function<void(bool)> result);
    static void OfferInstalled(const std::string& id, std::function<void(bool)> result);

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::Ref<KrovalOffersManager>> Self();
    void Check();
    void InstallAnswered(bool success);

    bool m_subscribed = false;
    std::map<std::string, engine::Ref<Kroval::Offers::GameOfferButton>> m_buttons;
    bool m_clickSending = false;
    std::deque<std::string> m_queue;
    bool m_started = false;
};
