// `ClanTab`: the chat's tab of the clan room, made from the chat window's clan tab template. Its
// badge shows the chat manager's clan-tab text (join requests waiting); its labels read "Clan" and,
// for a user in a clan with a name, that name after a colon. Owned by the tab strip once added;
// main thread only.
#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "src/gui/containers/tab.h"

class Indicator;

class ClanTab : public Tab {
public:
    // Set in the template; optional.
    engine::Ref<Indicator> requestsIndicator;

    void OnIndicatorTextUpdated(const std::string& text);
    void UpdateLabels() override;

    void Awake() override;
    void OnDestroy() override;
};
