// `Kroval::Loading::ServerChooser`: picks the game server at the first start of a run: the only
// server, the region stored in "CurrentServer", or the player's row in a window that measures each
// server's networking-region ping and marks the fastest. The choice is stored, applied to the HTTP
// client and announced with `ProfileServerChoosed`. A component of the loading scene; the chosen
// server is process-wide. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"
#include "src/server/server.h"

class EventInfo;
class Factory;
class UniAligner;
class ChooseServerButton;

namespace ui {
class SlicedSprite;
}

namespace Kroval::Loading {

class ServerChooser : public engine::Behaviour {
public:
    static constexpr const char* PREFS_KEY = "CurrentServer";
    static constexpr const char* kLegacyGuidKey = "GUID";

    // Set in the scene.
    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<ui::SlicedSprite> bg;
    engine::Ref<ui::SlicedSprite> headerBg;
    engine::Ref<UniAligner> aligner;
    engine::Ref<Factory> factory;

    // The chosen server, or null before the choice.
    static const Http::Server* CurrentServer();
    // Forgets the stored choice, so the next start offers the window again.
    static void ClearChoose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AfterWebPlatformDefined(EventId id, EventInfo* info);
    void OnResolutionChanged(EventId id, EventInfo* info);
    void ExecuteStartInitIfCan();
    void ServerChoosed(const Http::Server& server);
    void UpdateWindow();
    // Marks the row with the lowest ping that has a region (earlier rows win ties).
    void OnServerPingReceived();

    bool IsStartInitExecuted() const { return m_isStartInitExecuted; }

private:
    // The factory's live server rows, in grid order.
    std::vector<ChooseServerButton*> Rows() const;
    engine::Routine StartRoutineBody();
    void StartInit();
    engine::Routine ReceiveRegions();
    engine::Routine PingNetRegions();

    bool m_isWebPlatformDefined = false;
    bool m_isGameDataInitialized = false;
    bool m_isStartInitExecuted = false;
    bool m_subscribed = false;
    std::vector<std::string> m_netRegionsToPing;
};

}  // namespace Kroval::Loading
