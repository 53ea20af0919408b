// `ScoresController`: the hangar's leaderboard box as far as the interface needs it: whether its
// data has arrived and its toggle arrow, whose parent carries the box's touch area; `ScoresSource`
// hands both to the interface library. Its main layout and background bound the hangar camera's
// touch area while the box is shown. A component of the hangar scene (one at a time) and a
// stateless link installed by `LinksInstaller`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/gui/containers/scores_link.h"

class ScoresController : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> btnToggleArrow;
    engine::Ref<engine::Behaviour> mainLayout;
    engine::Ref<render::Renderer> mainBackground;

    // The live one, or null.
    static ScoresController* Instance() { return s_instance.Get(); }

    bool IsScoresReceived() const { return m_isScoresReceived; }
    // Marked by the leaderboard's load when its data arrives.
    void SetScoresReceived(bool received) { m_isScoresReceived = received; }

    void Awake() override { s_instance = this; }
    void OnDestroy() override;

private:
    inline static engine::Ref<ScoresController> s_instance;
    bool m_isScoresReceived = false;
};

class ScoresSource : public ScoresLink {
public:
    bool IsScoresReceived() const override;
    engine::Transform* ToggleArrow() const override;
};
