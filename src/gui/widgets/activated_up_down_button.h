// `ActivatedUpDownButton`: an up/down button with an activated and a deactivated look: objects
// shown in one and hidden in the other, alphas of objects, and a clickable item that is disabled
// while deactivated unless `alwaysActiveUIItem`. A state set before the button's creation is
// applied at creation. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/up_down_button.h"
#include "src/gui/widgets/objects_activity.h"

class ActivatedUpDownButton : public ui::UpDownButton {
public:
    engine::Ref<engine::GameObject> activatedGO;
    engine::Ref<engine::GameObject> disactivatedGO;
    std::vector<engine::Ref<engine::GameObject>> activatedObjects;
    std::vector<engine::Ref<engine::GameObject>> disactivatedObjects;
    std::vector<engine::Ref<engine::GameObject>> objectsToChangeAlpha;
    // Alpha `activeAlpha` while activated, 0 while not.
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    float activeAlpha = 1.0f;
    float inactiveAlpha = 0.6f;
    bool alwaysActiveUIItem = false;

    bool Activated() const { return isActivated; }
    void SetActivated(bool value);

    // The object's own sprite and label take the alpha, red, green and blue kept; not its children.
    static void SetAlphaForAllWidgets(engine::GameObject* object, float alpha);

    void Awake() override;

protected:
    // Applies the look: at creation (true) and on each later change of `Activated` (false).
    virtual void UseActivation(bool fromCreation);

    bool isActivated = true;
    bool isInited = false;

private:
    ObjectsActivity m_activity;
};
