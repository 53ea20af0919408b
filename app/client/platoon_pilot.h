// The autopilot's way into a platoon's room on the map selection page, by taps as a player's. It
// first picks team battles, where platoons are played. The creator waits for an accepted friend,
// taps the create-platoon entry and then the first creation card, which creates the platoon and
// takes him into its room; a friend waits for a friend's platoon tile to count somebody in its
// room and taps it. A card away from the strip's centre is tapped to centre it first. In the
// battle it notes the room's count of platoon members whenever it changes ("[Autopilot] platoon
// players <n>"). Main thread only.
#pragma once

#include <cstdint>
#include <string>

class MapSelectorItem;

namespace ui {
class UIItem;
}

namespace client {

class PlatoonPilot {
public:
    enum class Role { Create, Join };

    // Real seconds between two taps, as a player waits for the strip to settle.
    static constexpr float kTapDelay = 1.0f;
    // Real seconds the page may offer no way into a platoon before the pilot gives up: long enough
    // for a friend's client to start, shop and create one.
    static constexpr float kPlatoonWait = 120.0f;

    explicit PlatoonPilot(Role role) : m_role(role) {}

    // One look at the map selection page; false once the pilot gave up (`Failure` says why).
    bool Update(float realSeconds);
    const std::string& Failure() const { return m_failure; }
    // One look at the battle room.
    void NoteRoom();

private:
    // The card that leads on, or null while there is none yet.
    MapSelectorItem* NextCard() const;
    void TapCard(MapSelectorItem& card);
    void TapFor(ui::UIItem& item, const std::string& what);

    Role m_role;
    float m_sinceTap = kTapDelay;
    float m_waited = 0.0f;
    // The card that enters the room acted on a tap.
    bool m_entering = false;
    std::string m_failure;
    std::int32_t m_roomCount = -1;
};

}  // namespace client
