// `ChatButton`: the hangar's chat button: a click opens the chat, and its badge shows the chat
// manager's text (the number of requests, "!" for unread friend messages or a friend's new
// platoon, "0" as none), at once from the cached number when the button is made later than the
// badge was set. Found in the hangar scene; owned by its object; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class UIItem;
}
class ActivatedUpDownButton;
class Indicator;

class ChatButton : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<Indicator> indicator;
    engine::Ref<ui::UIItem> cachedChatButton;
    engine::Ref<ActivatedUpDownButton> activatedButton;

    void OnIndicatorTextUpdated(const std::string& text);
    void SetActivated(bool activated);
    const std::string& BadgeText() const { return badgeText; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    std::string badgeText;
};
