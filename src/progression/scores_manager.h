// `ScoresManager`: makes the hangar's leaderboard box when the hangar is ready, uploads the
// player's score ("/statistics/setScore") and hands the leaderboards of the answer to the box,
// whose receipt it runs as its own routine (the box is switched off meanwhile). One per hangar
// scene, on a scene object; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/dispatcher.h"

class ScoresController;

class ScoresManager : public engine::Behaviour {
public:
    static constexpr const char* kBoxName = "ScoresBoxWrapper";

    // Set in the scene.
    std::shared_ptr<engine::ObjectTemplate> scoresBoxWrapperPrefab;
    engine::Ref<engine::GameObject> container;

    // The live one, or null.
    static ScoresManager* Instance() { return s_instance.Get(); }
    ScoresController* Controller() const;
    engine::GameObject* ScoresBoxWrapper() const { return m_scoresBoxWrapper.Get(); }

    // Makes the box when the container has none, switches it off and uploads the score.
    void Init(EventId id, EventInfo* info);
    void SaveScoresToServer();

    void Awake() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<ScoresManager> s_instance;
    engine::Ref<engine::GameObject> m_scoresBoxWrapper;
    engine::Ref<ScoresController> m_controller;
};
