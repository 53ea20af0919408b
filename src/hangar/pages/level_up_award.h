// `LevelUpAward`: the award popup ("LevelUpAward") for a level whose award was not taken yet and
// for a league risen to (the player's, or the clan's for its commander). A level-up award shows
// its gold, its silver and a full tank, each confirmed with OK, the last one asking the server to
// pay; a league award is one step. After each award the check runs again, so that several levels
// are awarded one after the other and a league award comes first. A queueable page's component;
// main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/gui/pages/i_queueable_page.h"

class EventInfo;
class LabelLocalizationAgent;
namespace Http {
class Response;
}
namespace ui {
class Sprite;
class TextMesh;
class UIItem;
}  // namespace ui

class LevelUpAward : public engine::Behaviour, public IQueueablePage {
public:
    static constexpr const char* kPageName = "LevelUpAward";
    static constexpr const char* kLevelUpPath = "/player/getLevelUpAward";
    static constexpr const char* kLeagueUpPath = "/player/getLeagueUpAward";
    static constexpr const char* kClanLeagueUpPath = "/clan/getLeagueUpAward";
    // The OK button's object in the scene.
    static constexpr const char* kOkButton = "btnOK";

    enum class Award : std::int32_t { Gold, Silver, Fuel, League };
    KR_ENUM_NAMES_IN_CLASS(Award, Gold, Silver, Fuel, League)
    using Answered = std::function<void(Http::Response& answer, bool success)>;

    engine::Ref<ui::Sprite> sprCurrency;
    engine::Ref<ui::TextMesh> levelUpAwardValue;
    engine::Ref<LabelLocalizationAgent> lblHeader;
    engine::Ref<ui::Sprite> sprFuel;
    engine::Ref<ui::UIItem> okBtn;

    // Queues the page when an award is due, refreshes it in place when it is open, and goes to
    // the main menu when it is open and nothing is due any more.
    void CheckForLevelUpPopup(EventId id = EventId::Manual, EventInfo* info = nullptr);
    void BeforeActivation() override;
    void Activated() override {}
    void Setup(Award award);
    void OnOKButtonClick();
    void RequestAwardFromServer(Answered answered);
    void RequestLeagueUpAwardFromServer(Answered answered);

    Award CurrentAward() const { return currentAward; }
    std::int32_t GoldAward() const { return goldAward; }
    std::int32_t SilverAward() const { return silverAward; }
    bool IsSaving() const { return isSaving; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsDue() const;
    void Request(const char* path, Answered answered);
    void PlayAwardSound();

    Award currentAward = Award::Gold;
    std::int32_t silverAward = 0;
    std::int32_t goldAward = 0;
    bool isSaving = false;
    bool isClanLeagueLevelUpAwardShown = false;
};
