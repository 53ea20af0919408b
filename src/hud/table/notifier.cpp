/*
 * Shows one bonus notice at a time and a separate blinking warning. Awake turns the configured
 * list into a map by name; the static ShowBonus calls look a name up there, and the last overload
 * plays the sound, fills the widget, shows it and starts the timer that hides it. SetBonusVisible
 * is the one place that switches the notice and announces the change. The stat table or the
 * settings window opening cuts the notice short through the same path.
 */
#include "src/hud/table/notifier.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/hud/table/stat_table.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(Notifier, KR_FIELD(bonusNotify), KR_FIELD(outOfMapNotify), KR_FIELD(bonusesData), KR_FIELD(bonusGetSound));

namespace {

Notifier* g_notifier = nullptr;

constexpr float kShowSeconds = 2.0f;
constexpr float kOutOfMapBlinkPeriod = 2.0f;

// A null payload or one of another type counts as "not shown", so the handlers below ignore it.
bool NotifierShown(EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    return shown != nullptr && shown->bool1;
}

}  // namespace

Notifier* Notifier::Instance() { return g_notifier; }

void Notifier::ShowBonus(BonusType type, std::int32_t amount) {
    Notifier* notifier = g_notifier;
    if (notifier == nullptr) return;
    const std::string name(EnumNames::Name(type));
    const auto entry = notifier->bonusesDataDic.find(name);
    if (entry == notifier->bonusesDataDic.end()) {
        engine::Debug::LogError("Cant show Notifier for bonus " + name);
        return;
    }
    // This path passes the pickup sound; the overload by name passes null and stays silent.
    ShowBonus(name, entry->second.sprite, Localizer::GetText(entry->second.locKey), amount, notifier->bonusGetSound);
}

void Notifier::ShowBonus(const std::string& name, std::int32_t amount, std::span<const std::string> parameters) {
    Notifier* notifier = g_notifier;
    if (notifier == nullptr) return;
    const auto entry = notifier->bonusesDataDic.find(name);
    if (entry == notifier->bonusesDataDic.end()) {
        engine::Debug::LogError("Cant show Notifier for bonus " + name);
        return;
    }
    ShowBonus(name, entry->second.sprite, Localizer::GetText(entry->second.locKey, parameters), amount, nullptr);
}

void Notifier::ShowBonus(const std::string& name, const std::string& sprite, const std::string& text,
                         std::int32_t amount, const audio::AudioClipPtr& sound) {
    Notifier* notifier = g_notifier;
    // The name is checked again because this overload is public and can be called without the
    // lookups above.
    if (notifier == nullptr || !notifier->bonusesDataDic.contains(name)) return;
    if (sound != nullptr) {
        VehicleController* mine = BattleState::MyVehicle();
        AudioDispatcher::PlayClipAtPosition(sound, mine != nullptr ? mine->transform() : notifier->transform());
    }
    // The sound has already played by now: an open stat table suppresses the picture and the
    // timer, not the sound.
    if (StatTable::OnScreen()) return;
    // The running timer has to stop first. Otherwise a notice that replaces another after 1.5 s
    // would be hidden by the old timer 0.5 s later.
    notifier->StopRoutine(notifier->hideTimer);
    notifier->bonusNotify.SetDescription(text);
    notifier->bonusNotify.SetSprite(sprite);
    // An amount of zero or less leaves the count blank, for notices that carry no number.
    notifier->bonusNotify.SetCount(amount >= 1 ? MiscTools::GetCultureSpecificFormatOfNumber(amount) : std::string());
    notifier->SetBonusVisible(true);
    notifier->hideTimer = notifier->StartRoutine(notifier->HideLater());
}

engine::Routine Notifier::HideLater() {
    co_yield engine::WaitSeconds{kShowSeconds};
    SetBonusVisible(false);
}

void Notifier::SetBonusVisible(bool visible) {
    if (bonusNotify.instance) bonusNotify.instance->SetActive(visible);
    if (!visible) {
        // Hiding switches off the extra objects of every kind, not just the current one, so it
        // needn't know which notice was up.
        for (const BonusData& entry : bonusesData) {
            for (const auto& object : entry.objectsToActivate) {
                if (object) object->SetActive(false);
            }
        }
    }
    EventInfo_B shown(visible);
    Dispatcher::Send(EventId::OnNotifierChangeVisibility, &shown, Dispatcher::EventTargetType::Local);
}

bool Notifier::BonusVisible() const { return bonusNotify.instance && bonusNotify.instance->activeSelf(); }

void Notifier::ShowOutOfMapNotify() {
    if (!outOfMapNotify) return;
    outOfMapNotify->gameObject()->SetActive(true);
    // The handle doubles as a "blinking" flag, so repeated calls while the vehicle stays outside
    // don't start a second fade on the same text.
    if (!outOfMapBlink) outOfMapBlink = StartRoutine(MiscTools::FadingRoutine(outOfMapNotify.Get(), kOutOfMapBlinkPeriod, 0.0f));
}

void Notifier::StopOutOfMapNotify() {
    if (outOfMapNotify) outOfMapNotify->gameObject()->SetActive(false);
    StopRoutine(outOfMapBlink);
    // Without this reset the next ShowOutOfMapNotify would take the blink as still running and not
    // start it.
    outOfMapBlink = {};
}

// Acts on opening only; closing the table doesn't bring back a notice that was cut short.
void Notifier::OnStatTableChangeVisibility(EventId /*id*/, EventInfo* info) {
    if (!NotifierShown(info)) return;
    StopRoutine(hideTimer);
    SetBonusVisible(false);
    StopOutOfMapNotify();
}

// Unlike the stat table, the settings window leaves the out-of-map warning blinking.
void Notifier::OnBattleSettingsChangeVisibility(EventId /*id*/, EventInfo* info) {
    if (!NotifierShown(info)) return;
    StopRoutine(hideTimer);
    SetBonusVisible(false);
}

void Notifier::Awake() {
    g_notifier = this;
    // With a duplicate name the later entry in the list wins.
    for (const BonusData& entry : bonusesData) bonusesDataDic.insert_or_assign(entry.name, entry);
    SetBonusVisible(false);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {this, &Notifier::OnStatTableChangeVisibility}, 3);
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility, {this, &Notifier::OnBattleSettingsChangeVisibility}, 3);
}

void Notifier::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {this, &Notifier::OnStatTableChangeVisibility});
    Dispatcher::Unsubscribe(EventId::OnBattleSettingsChangeVisibility, {this, &Notifier::OnBattleSettingsChangeVisibility});
    // The comparison keeps a newer notifier that has already taken the pointer from being
    // unregistered by an older one.
    if (g_notifier == this) g_notifier = nullptr;
}
