// `DeepLinks`: opens the hangar page that the social network's app link names by its host, once
// per run, in the first hangar that is ready after the social SDK has started. Made by the project
// installer and kept for the run; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"
#include "src/core/event_id.h"

class EventInfo;

namespace sdk {
struct FacebookResult;
}

class DeepLinks : public engine::Behaviour {
public:
    DeepLinks();

    // The host of `url` ("bank" of "game://bank/x?y"); empty when it has none.
    static std::string Host(std::string_view url);

    bool LinkProcessed() const { return m_linkProcessed; }

    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    // One-time handler of `AfterHangarInit`.
    void HangarInitHandler(EventId id, EventInfo* info);
    void GetAppLink();

    void Awake() override;
    void OnDestroy() override;

private:
    void AppLinkAnswered(const sdk::FacebookResult& result);

    using Actions = std::map<std::string, std::function<void()>, std::less<>>;
    static Actions MakeActions();

    bool m_linkProcessed = false;
    bool m_waitingForHangar = false;
    // By the link's host, which must match exactly.
    const Actions m_actions;
};
