// The fire buttons that show their state on an icon: `FireButtonLK` (Lokmara) glows while held and
// tints its icon while reloading; `FireButtonDQ` (Dolquay) shows the normal tint only while the
// weapon is loaded, the button is not held and the weapon may be used (`CanUseWeapon`, a local
// event with a bool; other payloads are ignored). Components; main thread only.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "src/hud/controls/fire_button_base.h"

class FireButtonLK : public FireButtonBase {
public:
    engine::Ref<ui::BaseSprite> sprIcon;
    engine::Ref<ui::BaseSprite> sprGlow;
    engine::Color sprIconNormalColor;
    engine::Color sprIconReloadingColor;

protected:
    void FireButton_Down() override { Refresh(); }
    void FireButton_Up() override { Refresh(); }
    void AfterReloaded() override { Refresh(); }

private:
    void Refresh();
};

class FireButtonDQ : public FireButtonBase {
public:
    engine::Ref<ui::BaseSprite> sprIcon;
    engine::Color sprIconNormalColor;
    engine::Color sprIconReloadingColor;
    bool CanUseWeapon = true;

    void Awake() override;
    void OnDestroy() override;

protected:
    void FireButton_Down() override;
    void FireButton_Up() override;
    void AfterReloaded() override { Refresh(); }

private:
    void Refresh();
    void OnCanUseWeapon(EventId id, EventInfo* info);
};
