// `Kroval::ButtonsPanel::VerticalPanel`: a column of `PanelButton`s stacked from `startYPos`
// downward, upward or centred; a button switched off closes its gap and one switched on opens it.
// Buttons can be added at run time at a given place. An alignment asked for while the panel is
// inactive runs when it is next enabled. A component of the interface; the buttons belong to their
// objects. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/panel_button.h"

namespace Kroval::ButtonsPanel {

class VerticalPanel : public engine::Behaviour {
public:
    enum class AlignType : std::int32_t { Top = 0, Center = 1, Bottom = 2 };

    // Set in the scene.
    float startYPos = 0.0f;
    float endOffset = 0.0f;
    float spaceBetweenButtons = 10.0f;
    AlignType alignBy = AlignType::Top;
    std::vector<engine::Ref<PanelButton>> buttons;

    // −1 appends; other indexes are clamped to the column.
    void AddButton(PanelButton* button, int index);
    virtual void Align();
    virtual void AlignByTop() { AlignBySide(AlignType::Top); }
    virtual void AlignByBottom() { AlignBySide(AlignType::Bottom); }
    virtual void AlignByCenter();
    void AlignBySide(AlignType side);
    void OnButtonStateChanged(StateEventSender* sender, bool active);
    // The listed buttons whose own object is active.
    int GetActiveButtonsCount() const;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // Present, its own object active and the button enabled.
    static bool IsShown(const engine::Ref<PanelButton>& button);
    // False (and the alignment kept for the next enabling) while the panel is inactive.
    bool CanAlignNow();

private:
    bool m_doAlignOnEnable = false;
    bool m_started = false;
};

}  // namespace Kroval::ButtonsPanel
