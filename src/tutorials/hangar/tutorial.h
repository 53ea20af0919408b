// `Tutorial`: the base of the hangar steps. A step lives on a clone of the "TutorialHolder"
// template under its tutorial's group object; it builds its parts (tutor, speech bubble, arrows)
// from the "tutorials" bundle once, and on every refresh shows its wrapper exactly while it is
// active, withdraws or renews its hiding of the hangar panels and asks for its voice line once.
// Refreshes on `AfterHangarInit`, `TutorialCompleted`, `PageChanged`, `ProfileInfoLoadedFromServer`
// and `TutorialsInitialized` (priority 4); re-picks the tutor's picture on `OnLanguageChange`.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/tutorials/hangar/tutorial_holder.h"

class EventInfo;
class MainMenuButtons;
class SpriteFromRes;
namespace engine {
class Transform;
}

class Tutorial : public engine::Behaviour {
public:
    enum class TutorTemplate : std::int32_t {
        ArrowPointer = 0,
        CharacterFromRes = 1,
        TutorialMessage = 2,
        TutorialHolder = 3,
        WrapperSuperWeapon = 4,
    };
    KR_ENUM_NAMES_IN_CLASS(TutorTemplate, ArrowPointer, CharacterFromRes, TutorialMessage, TutorialHolder,
                           WrapperSuperWeapon)
    using CamAnchors = TutorialHolder::CamAnchors;

    // The hangar panels a step hides while it shows.
    enum PanelBits : std::uint8_t { kNoPanels = 0, kScoresPanel = 1, kRightPanel = 2 };

    // The last step created; cleared when any step goes.
    static Tutorial* Instance();
    static void SetInstance(Tutorial* step);

    // By default: the step's tutorial is current and its page is on screen.
    virtual bool IsActive() const;
    virtual bool DidThisBefore() const { return false; }

    // Placement of the parts in the interface's units, per title and screen class.
    virtual float CharacterXOffset() const;
    virtual float CharacterYOffset() const;
    virtual float MessageXOffset() const;
    virtual float MessageYOffset() const;
    virtual float ArrowYOffset() const;
    virtual float BackArrowXOffset() const;
    virtual float BackArrowYOffset() const;
    virtual float BuyBtnArrowXOffset() const;
    virtual float BuyBtnArrowYOffset() const;
    virtual float BuyBtnArmoryArrowYOffset() const;
    virtual CamAnchors CharacterAnchor() const;
    virtual CamAnchors TutorialMessageAnchor() const { return CamAnchors::middleLeft; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the parts once (named after the step's class); the steps add their index, page and
    // a first refresh.
    virtual void Init();
    void OnInitEvent(EventId, EventInfo*) { Init(); }
    // Starts one refresh.
    void Refresh();
    void OnRefreshEvent(EventId, EventInfo*) { Refresh(); }
    void OnLanguageChange(EventId, EventInfo*) { SetupCharacterTexture(); }
    void SetupCharacterTexture();
    void SetCameraToAnchors();
    // Ends the current tutorial from this step, when it is this step's.
    void CloseTutorial();
    void OnCloseEvent(EventId, EventInfo*) { CloseTutorial(); }
    void SetParams(std::string pageName, std::int32_t tutorialIndex);

    std::int32_t Index() const { return index; }
    const std::string& Page() const { return page; }
    TutorialHolder* Holder() const { return holder.Get(); }
    bool DidPlayVoice() const { return didPlayVoice; }
    // The control the step's arrow points at once the arrow is built, for whoever follows it; null
    // without an arrow.
    engine::Transform* PointedAt() const { return pointedAt.Get(); }

    // 180 on 4:3 screens, 60 on 16:10, else 0.
    static float GetYPosCorrection();

protected:
    // The name step's own bubble height where its title has one, else `common`.
    static float EnterNameMessageYOffset(float common);

    // The pager shows `pageName`.
    static bool IsPageShown(const std::string& pageName);
    // A main-menu button of the controller's buttons, or null.
    static engine::Transform* MenuButton(engine::Transform* (MainMenuButtons::*button)() const);

    // Where a step's part goes: its template, its anchor (unused with a parent), the position that
    // is brought into the parent's space, the local y used as it is, and the rest.
    struct PartPlacement {
        TutorTemplate part = TutorTemplate::ArrowPointer;
        CamAnchors anchor = CamAnchors::lowerLeft;
        engine::Vector3 position;
        float y = 0.0f;
        engine::Vector3 eulerAngles;
        std::string name;
        bool localized = false;
        engine::Transform* parent = nullptr;
    };

    // Starts building the parts; they appear once their templates have loaded.
    virtual engine::Routine InstantiateTutorialParts() = 0;
    // One refresh; the steps with panels or a voice keep the shape and fill these hooks.
    virtual engine::Routine RefreshingRoutine();
    virtual std::uint8_t HiddenPanels() const { return kNoPanels; }
    virtual std::optional<VoiceEventKey> VoiceKey() const { return std::nullopt; }
    // Extra subscriptions of a step, made at its creation and removed at its destruction.
    virtual void Subscribe(bool subscribe) { (void)subscribe; }

    void SwitchWrapper(bool active);
    // `ChangeElementStateRequest` for the step's panels: shown again when `mayShow`.
    void RequestPanels(bool mayShow);
    // The voice line once in the step's life.
    void PlayVoiceOnce();

    // Builds one part into `made` (left null on failure).
    engine::Routine InstantiateTutorialPart(PartPlacement placement, engine::Ref<engine::GameObject>* made);
    // The shared layouts: the tutor beside `button`, the size it shows, the bubble over it, the
    // arrow over a main-menu button and the arrow beside a buy button.
    engine::Routine TutorCharacter(engine::Transform* button, engine::Ref<engine::GameObject>* made);
    static engine::Vector2 CharacterSize(const engine::GameObject& character);
    engine::Routine SpeechBubble(engine::GameObject& character, std::string key, float xOffset, float yOffset);
    engine::Routine MainMenuArrow(engine::Transform* button, engine::Ref<engine::GameObject>* made = nullptr);
    engine::Routine BuyButtonArrow(engine::Transform* button, float yOffset);
    // The arrow over a shop cell's toggle, kept in `arrow` (cleared first) and moved with the cell.
    engine::Routine CellArrow(engine::Transform* toggle, engine::Ref<engine::GameObject>* arrow);

    bool isInitialized = false;
    bool didPlayVoice = false;
    std::int32_t index = 0;
    std::string page;
    engine::Ref<TutorialHolder> holder;
    engine::Ref<SpriteFromRes> mainCharacterTexture;
    engine::Ref<engine::Transform> pointedAt;

    bool m_initSubscribed = false;

private:
    void SubscribeCommon(bool subscribe);
};
