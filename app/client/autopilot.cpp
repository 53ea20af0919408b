#include "app/client/autopilot.h"

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_item.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/i_item.h"
#include "src/hangar/hangar_controller.h"
#include "src/startup/loading.h"
#include "src/startup/server_chooser.h"
#include "src/startup/server_chooser_button.h"

namespace client {

namespace {

ui::UIItem* FindButton(const MessageBox& box, const std::string& name) {
    for (ui::UIItem* item : box.gameObject()->GetComponentsInChildren<ui::UIItem>(true)) {
        if (item->gameObject()->name() == name) return item;
    }
    engine::Debug::LogError("[Autopilot] the message box has no button " + name);
    return nullptr;
}

}  // namespace

void Autopilot::Awake() {
    MessageBox::shown += {this, &Autopilot::OnMessage};
    HangarController::opened += {this, &Autopilot::OnHangarOpened};
    engine::SceneManager::sceneLoaded += {this, &Autopilot::OnSceneLoaded};
}

void Autopilot::OnDestroy() {
    MessageBox::shown -= {this, &Autopilot::OnMessage};
    HangarController::opened -= {this, &Autopilot::OnHangarOpened};
    engine::SceneManager::sceneLoaded -= {this, &Autopilot::OnSceneLoaded};
}

void Autopilot::OnMessage(const MessageBox::Data& message) {
    // Answered in the next update, as a player would, never inside the box's own call.
    switch (message.type) {
        case MessageBox::Type::Question:
            if (m_retries < kMaxRetries) {
                ++m_retries;
                engine::Debug::Log("[Autopilot] retry " + std::to_string(m_retries));
                m_pendingAnswer = "btnYes";
            } else {
                m_stopReason = "gave up after " + std::to_string(kMaxRetries) + " retries: " + message.text;
                m_pendingAnswer = "btnNo";
            }
            break;
        case MessageBox::Type::Critical:
            m_stopReason = message.text;
            m_pendingAnswer = "btnOk";
            break;
        case MessageBox::Type::Info:
            m_pendingAnswer = "btnOk";
            break;
        case MessageBox::Type::Hard:
            break;
    }
}

void Autopilot::OnHangarOpened(const std::string& scene) {
    if (m_hangar) return;
    m_hangar = scene;
    NextScene();
}

void Autopilot::OnSceneLoaded(engine::Scene scene) {
    if (m_then && scene.name() != Loading::kLoadingScene && scene.name() != Loading::kLoadingSceneVY) NextScene();
}

void Autopilot::NextScene() {
    const std::size_t next = m_then ? *m_then + 1 : 0;
    if (next >= then.size()) {
        m_then.reset();
        engine::Application::Quit(0);
        return;
    }
    m_then = next;
    m_thenFor = 0.0f;
    engine::Debug::Log("[Autopilot] then " + then[next]);
    if (then[next] == kWhateverItHolds) {
        Loading::GotoLoadingScene();
    } else {
        Loading::LoadScene(then[next]);
    }
}

void Autopilot::Update() {
    m_runningFor += engine::Time::unscaledDeltaTime();
    if (!m_hangar && m_runningFor >= kMaxStartupSeconds && m_stopReason.empty()) {
        m_stopReason = "the start-up did not reach the hangar within 60 s";
        engine::Debug::LogError("[Autopilot] " + m_stopReason);
        engine::Application::Quit(1);
        return;
    }
    if (m_then) {
        m_thenFor += engine::Time::unscaledDeltaTime();
        if (m_thenFor >= kThenSeconds) {
            engine::Debug::Log("[Autopilot] " + then[*m_then] + " did not open");
            NextScene();
            return;
        }
    }
    if (m_pendingAnswer) {
        const std::string button = *m_pendingAnswer;
        m_pendingAnswer.reset();
        if (MessageBox* box = MessageBox::Instance()) box->OnButtonPushed(FindButton(*box, button));
        return;
    }
    ChooseServer();
}

void Autopilot::ChooseServer() {
    auto* chooser = engine::FindObjectOfType<Kroval::Loading::ServerChooser>();
    if (chooser == nullptr || !chooser->wrapper || !chooser->wrapper->activeSelf() || !chooser->factory) {
        m_windowOpenFor = 0.0f;
        return;
    }
    m_windowOpenFor += engine::Time::unscaledDeltaTime();
    ChooseServerButton* first = nullptr;
    for (const Factory::Entry& entry : chooser->factory->Items()) {
        IItem* item = entry.Get();
        auto* row = dynamic_cast<ChooseServerButton*>(item);
        if (row == nullptr) continue;
        if (first == nullptr) first = row;
        if (row->IsRecommended()) {
            engine::Debug::Log("[Autopilot] choosing the recommended server " + row->GetUniqId());
            row->OnClick();
            return;
        }
    }
    if (first != nullptr && m_windowOpenFor >= kRecommendationWait) {
        engine::Debug::Log("[Autopilot] no server recommended; choosing " + first->GetUniqId());
        first->OnClick();
    }
}

}  // namespace client
