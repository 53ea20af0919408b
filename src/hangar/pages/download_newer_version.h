// `DownloadNewerVersion`: the update popup ("UpdateGame"), queued at every hangar start while the
// server announces a client version, and opened at once for an important one, which leaves only
// the store or quitting. A queueable page's component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"
#include "src/gui/pages/i_queueable_page.h"

class EventInfo;

class DownloadNewerVersion : public engine::Behaviour, public IQueueablePage {
public:
    static constexpr const char* kPageName = "UpdateGame";
    static constexpr const char* kStoreButton = "btnUpdateGoToStore";
    static constexpr const char* kBackButton = "btnUpdateBack";
    static constexpr const char* kQuitButton = "btnUpdateQuitGame";

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> btnQuitGame;
    engine::Ref<ui::TextMesh> lblDescription;
    engine::Color lblDescriptionColor = engine::Color::white();
    engine::Color lblDescription_GameNameColor = engine::Color::white();

    // Not in the browser; an important update or any announced version ("0" means none).
    static bool IsNeededToShowUpdateGameWindow();

    void BeforeActivation() override;
    void Activated() override {}
    void RedirectToPlayMarket();
    void ClosePopUpWindow();
    void QuitGame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckForShowUpdateGameWindow(EventId, EventInfo*);
    void ShowUpdateGameWindow(EventId, EventInfo*);
    void OnButton(const std::string& name);
};
