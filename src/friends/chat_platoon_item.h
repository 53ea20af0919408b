// `ChatItemPlatoonCreated`: the notice that a friend opened a platoon, shown among a room's
// messages by time: the creator and the platoon's map. In the friends overview a click opens the
// conversation with the creator. Components of the notice templates; main thread only.
#pragma once

#include <optional>

#include "src/core/event_id.h"
#include "src/friends/chat_item.h"
#include "src/friends/platoon.h"

class EventInfo;

class ChatItemPlatoonCreated : public ChatItem {
public:
    // Set in the template.
    engine::Ref<ui::TextMesh> platoonCreatedLabel;
    engine::Ref<ui::UIItem> platoonCreatorUiItem;

    void Init(const Platoon& platoon);
    void UpdateElements();
    const std::optional<Platoon>& CreatedPlatoon() const { return createdPlatoon; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId id, EventInfo* info);
    void OnCreatorClicked(ui::UIItem* item);

    std::optional<Platoon> createdPlatoon;
};

class ChatItemPlatoonCreatedFriendsPage : public ChatItemPlatoonCreated {
public:
    engine::Ref<ui::UIItem> friendLastMessageUiItem;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
};
