// The shield items: what every client sees of a used shield consumable (the protection itself is
// the consumable's effect). `ShieldItem` shows the shield of the vehicle's model through its bodykit
// controller, from 2 s after creation to `duration` (at once and for `duration` in Dolquay and
// Vyndral); `ShieldZK` (Zundrak) is itself the visible shield, with sounds on the owning client.
// Either ends early when its owner is killed; the owning client then removes it from the room, and
// the item reports its end (152) so that its cached spawn goes. Main thread only.
#pragma once

#include "platform/audio/audio_clip.h"
#include "src/weapons/battle_item.h"

class ShieldItem : public BattleItem {
public:
    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;

    void ShowShield();
    void Disappearing();

protected:
    void OnOwnerKilled() override { Disappearing(); }

private:
    bool ended = false;
};

class ShieldZK : public BattleItem {
public:
    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;

    void Disappearing();

    audio::AudioClipPtr shieldOnSound;
    audio::AudioClipPtr shieldWorkSound;
    audio::AudioClipPtr shieldOffSound;

protected:
    void OnOwnerKilled() override { Disappearing(); }

private:
    bool ended = false;
};
