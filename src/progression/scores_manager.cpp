/*
 * Runs when the hangar reports itself ready: finds or makes the leaderboard box under the
 * container, keeps references to it and its controller, then posts the player's experience as the
 * score. The answer arrives later in a callback, which passes its "stats" to the controller found
 * earlier. Awake and OnDestroy keep the subscription and the shared instance in step with the
 * component's life.
 */
#include "src/progression/scores_manager.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/progression/scores_controller.h"

KR_COMPONENT(ScoresManager, KR_FIELD(scoresBoxWrapperPrefab), KR_FIELD(container));

ScoresController* ScoresManager::Controller() const { return m_controller.Get(); }

void ScoresManager::Awake() {
    s_instance = this;
    // First of all: the box made here must still take this delivery at its own priority.
    Dispatcher::Subscribe(EventId::AfterHangarInit, Dispatcher::EventSubscribeHandler(this, &ScoresManager::Init), 0);
}

void ScoresManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, Dispatcher::EventSubscribeHandler(this, &ScoresManager::Init));
    // Another manager may already have taken the slot in its own Awake, so this one clears it only
    // while it still holds itself.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void ScoresManager::Init(EventId, EventInfo*) {
    if (!container) {
        engine::Debug::LogError("ScoresManager has no container for the leaderboard box");
        return;
    }
    engine::Transform* parent = container->transform();
    // A container that already has children gets no new box; the name given here is what the Find
    // below looks for.
    if (parent->childCount() == 0 && scoresBoxWrapperPrefab) {
        engine::GameObject* box = engine::Instantiate(*scoresBoxWrapperPrefab, parent);
        box->SetName(kBoxName);
    }
    engine::Transform* found = parent->Find(kBoxName);
    m_scoresBoxWrapper = found != nullptr ? found->gameObject() : nullptr;
    m_controller = found != nullptr ? found->gameObject()->GetComponent<ScoresController>() : nullptr;
    if (m_scoresBoxWrapper) m_scoresBoxWrapper->SetActive(false);
    SaveScoresToServer();
}

void ScoresManager::SaveScoresToServer() {
    UpwardLink<ProfileServer>::Get().Post(
        "/statistics/setScore",
        {{"nickName", ProfileInfo::PlayerName()}, {"score", std::to_string(ProfileInfo::Experience())}},
        [self = engine::Ref<ScoresManager>(this)](const ProfileServer::Answer& answer, bool success) {
            if (!success) {
                engine::Debug::LogWarning("Can't send score to our server. Error: " + answer.redactedError);
                return;
            }
            const Json* data = answer.data;
            // The default iterator made for a missing or non-object answer is never compared: the
            // first two tests of the next condition stop before it.
            const auto stats = data != nullptr && data->is_object() ? data->find("stats") : Json::const_iterator();
            if (data == nullptr || !data->is_object() || stats == data->end()) {
                engine::Debug::LogWarning("Not found 'stats' key in Statistics result");
                return;
            }
            if (!stats->is_object()) {
                engine::Debug::LogWarning("Can't convert 'stats' object to Dictionary");
                return;
            }
            // The answer may come after the manager or the box is gone.
            if (!self || !self->m_controller) return;
            self->StartRoutine(self->m_controller->ScoresReceived(*stats));
        });
}
