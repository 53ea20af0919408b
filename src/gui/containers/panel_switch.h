// `PanelSwitch`: steps through a row of panels in one box, one at a time: next and previous buttons
// and a horizontal swipe move to the neighbour; a title label shows the current panel's title (a
// localization key, a plain text or a key with a parameter); a panel hides objects, and the
// advanced panels of other switches, while it is current; panels are taken out of the sequence and
// put back (at its end). Changes are told to `OnPanelChanged` with the position and the key. With
// every panel hidden there is no current panel and both buttons are disabled. A component of the
// interface; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class ActivatedUpDownButton;

namespace ui {
class BaseSprite;
class ScrollableArea;
class UIItem;
class UILayout;
}

class PanelSwitch : public engine::Behaviour {
public:
    struct PanelOpts {
        std::string key;
        std::string plainLabel;
        std::string localeLabelKey;
        std::string secondLabel;
        std::vector<engine::Ref<engine::GameObject>> hideOnOpen;
        std::vector<engine::Ref<PanelSwitch>> hideAdvancedPanelsOnOpen;
        bool isHidden = false;
    };

    struct AdvancedPanelOpts {
        engine::Ref<engine::GameObject> panel;
        // A second title (a localized label agent) that follows the title.
        engine::Ref<engine::Component> label;
    };

    struct PanelButton {
        engine::Ref<ui::UIItem> button;
        // The button's own sprite when not set.
        engine::Ref<ui::BaseSprite> sprite;
        bool useColorsForStateControl = false;
        engine::Color colorEnabled{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color colorDisabled{1.0f, 1.0f, 1.0f, 50.0f / 255.0f};
        engine::Ref<ActivatedUpDownButton> activatedScript;

        void SetEnabled(bool enabled);
    };

    using PanelChangedDelegate = std::function<void(int position, const std::string& key)>;

    // Set in the scene.
    PanelButton buttonNext;
    PanelButton buttonPrevious;
    // The title: a localized label agent.
    engine::Ref<engine::Component> panelLabel;
    audio::AudioClipPtr clickSound;
    int initialPanelIndex = 0;
    std::vector<PanelOpts> panels;
    AdvancedPanelOpts advancedPanel;
    engine::Ref<ui::ScrollableArea> areaForSwipeControl;
    bool inverseSwipe = false;

    PanelChangedDelegate OnPanelChanged;

    // The panel at the current position; null while every panel is hidden.
    const PanelOpts* CurrentPanel();
    int CurrentPosition() const { return m_currentPanelIndex; }
    const std::vector<int>& VisiblePanels() const { return m_showPanels; }
    bool IsAdvancedPanelHided() const { return isAdvancedPanelHided; }

    void SwitchTo(const std::string& key);
    void Hide(const std::string& key);
    void Show(const std::string& key);
    void SetLabelForKey(const std::string& key, const std::string& label);
    void SetSecondLabelForKey(const std::string& key, const std::string& label);
    void ButtonNextClicked();
    void ButtonPreviousClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    void PanelsInit();
    PanelOpts* FindPanel(const std::string& key);
    int PositionOf(int panelIndex) const;
    bool HasCurrent() const;
    void Step(int by);
    void BeforePanelChange(bool withSound);
    void AfterPanelChanged();
    void SetButtonsActiveState();
    void OnSwipeAreaScroll(ui::ScrollableArea* area);
    void OnSwipeAreaDown();
    void OnSwipeAreaRelease();
    void OnOwnLayoutReshape(engine::Vector3 dMin, engine::Vector3 dMax);

    bool isAdvancedPanelHided = false;
    int m_currentPanelIndex = 0;
    bool m_wasSwipe = false;
    std::vector<int> m_showPanels;
    bool m_isPanelsInit = false;
    engine::Ref<ui::UILayout> m_ownLayout;
};
