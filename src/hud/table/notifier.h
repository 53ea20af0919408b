// `Notifier`: the short notices in the middle of the battle screen: a bonus notice (picture, text
// and amount for 2 s) when the own vehicle takes a bonus or destroys an enemy, a newer one
// replacing the one shown and restarting the 2 s, and a blinking warning while a flying vehicle is
// outside the map. Showing and hiding the bonus notice is announced with
// `OnNotifierChangeVisibility`. Handles `OnStatTableChangeVisibility` and
// `OnBattleSettingsChangeVisibility` (priority 3, from creation to destruction). One per battle
// scene, reached through `Instance`; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "src/core/event_id.h"
#include "src/data/bonus_type.h"
#include "src/weapons/bonus_notify.h"
#include "src/weapons/ie_cell.h"

class EventInfo;
namespace ui {
class TextMesh;
}

class Notifier : public engine::Behaviour {
public:
    // One kind of notice: a `BonusType` name, or "Kill" for a destroyed enemy.
    using BonusData = IECell::BonusData;

    BonusNotify bonusNotify;
    engine::Ref<ui::TextMesh> outOfMapNotify;
    std::vector<BonusData> bonusesData;
    // The sound of a taken bonus.
    audio::AudioClipPtr bonusGetSound;

    static Notifier* Instance();

    // The own vehicle took a bonus.
    static void ShowBonus(BonusType type, std::int32_t amount);
    // A notice by name, its text formatted with `parameters`.
    static void ShowBonus(const std::string& name, std::int32_t amount, std::span<const std::string> parameters);
    static void ShowBonus(const std::string& name, const std::string& sprite, const std::string& text,
                          std::int32_t amount, const audio::AudioClipPtr& sound);

    void ShowOutOfMapNotify();
    void StopOutOfMapNotify();
    void SetBonusVisible(bool visible);
    bool BonusVisible() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine HideLater();
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);
    void OnBattleSettingsChangeVisibility(EventId id, EventInfo* info);

    std::map<std::string, BonusData> bonusesDataDic;
    // A stopped warning starts its blink from the beginning the next time.
    engine::RoutineHandle outOfMapBlink;
    engine::RoutineHandle hideTimer;
};
