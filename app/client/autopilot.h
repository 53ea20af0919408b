// The autopilot of the headless client: it answers what a player would. It clicks the recommended
// server row (the first row when none is recommended after a while), answers the retry question
// "yes" a bounded number of times and then "no", closes critical and informational messages, and
// asks the application to quit once the hangar is open and the scenes it was given to go to next
// (`then`) have each had their turn. A behaviour on a surviving object that main makes; main
// thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"
#include "src/gui/pages/message_box.h"

namespace client {

class Autopilot : public engine::Behaviour {
public:
    static constexpr int kMaxRetries = 3;
    // Seconds of waiting for a recommendation before the first row is taken.
    static constexpr float kRecommendationWait = 5.0f;
    // A start-up that has not reached the hangar by then is stuck: the autopilot gives up.
    static constexpr float kMaxStartupSeconds = 60.0f;
    // Real seconds a scene of `then` gets to open before the next one is asked for.
    static constexpr float kThenSeconds = 2.0f;
    // The `then` entry that asks for no scene: the loading scene opens whatever it holds.
    static constexpr const char* kWhateverItHolds = "-";

    // Once the hangar is open, each of these in turn through the loading scene.
    std::vector<std::string> then;

    bool HangarReached() const { return m_hangar.has_value(); }
    const std::string& HangarScene() const { return *m_hangar; }
    // The last message that ended the run (critical) or the reason the autopilot gave up.
    const std::string& StopReason() const { return m_stopReason; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnMessage(const MessageBox::Data& message);
    void OnHangarOpened(const std::string& scene);
    void OnSceneLoaded(engine::Scene scene);
    // Goes to the next scene of `then`, or quits after the last.
    void NextScene();
    void ChooseServer();

    // The name of the box's button to press.
    std::optional<std::string> m_pendingAnswer;
    int m_retries = 0;
    float m_windowOpenFor = 0.0f;
    float m_runningFor = 0.0f;
    std::optional<std::string> m_hangar;
    // The entry of `then` being gone to, and for how long.
    std::optional<std::size_t> m_then;
    float m_thenFor = 0.0f;
    std::string m_stopReason;
};

}  // namespace client
