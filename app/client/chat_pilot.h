// The autopilot's visit to the hangar chat, by taps as a player's: it opens the chat by its button
// and the country room by its tab; a sender types its text on the keyboard and presses done, and
// waits until the room shows it; a reader waits until the room shows that text from anybody. Each
// notes the text it saw ("[Autopilot] chat: read "<text>""). Main thread only.
#pragma once

#include <string>

namespace ui {
class UIItem;
}

namespace client {

class ChatPilot {
public:
    enum class Role { Send, Read };

    // Real seconds between two steps, as a player reads the window first.
    static constexpr float kStepDelay = 1.0f;
    // Real seconds until the text must be shown: several of the open window's polls.
    static constexpr float kChatWait = 45.0f;

    ChatPilot(Role role, std::string text) : m_role(role), m_text(std::move(text)) {}

    // One look at the hangar; false once the pilot gave up (`Failure` says why).
    bool Update(float realSeconds);
    // The text was seen in the room.
    bool Done() const { return m_done; }
    const std::string& Failure() const { return m_failure; }

private:
    // The country room shows the text.
    bool Shown() const;
    void TapFor(ui::UIItem& item, const std::string& what);

    Role m_role;
    std::string m_text;
    float m_sinceStep = 0.0f;
    float m_waited = 0.0f;
    // The sender's steps at the keyboard: 0 none, 1 focused, 2 typed, 3 sent.
    int m_typing = 0;
    bool m_done = false;
    std::string m_failure;
};

}  // namespace client
