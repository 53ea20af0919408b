// `UniAlignerBase`: what makes an aligner lay its run out again: being enabled, and one of its
// elements' objects being switched on or off (heard through a `StateEventSender` it puts on each
// element's object). Before its first frame it also follows the text, font and scale of every
// element's label. Abstract: `UniAligner` places the elements. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/i_aligner.h"

class StateEventSender;

namespace ui {
class UILayout;
}

class UniAlignerBase : public engine::Behaviour, public IAligner {
public:
    using IAligner::AddItem;
    virtual void AddItem(ui::UILayout* layout, float paddingBefore, float paddingAfter, int position) = 0;

    // Watches the object's activation (adding a notifier when it has none).
    void AddPanelButtonSubscription(engine::GameObject* object);
    void RemovePanelButtonSubscription(engine::GameObject* object);

    // Called when an element's object is switched on or off.
    virtual void OnButtonStateChanged(StateEventSender* sender, bool active);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // Stops listening to every element's notifier and label, before the elements are let go.
    void ReleaseItems();

private:
    // Lays the run out again on every text, font and scale change of the object's label.
    void FollowLabel(engine::GameObject& object, bool follow);

    std::vector<engine::Ref<StateEventSender>> m_stateEventSenders;
};
