// The object half of MiscTools: activity of object sets, fading and blinking routines, transform
// names and the money colour of price labels.
#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/game_state_lookup.h"
#include "src/core/go_extensions.h"
#include "src/core/help_tools.h"
#include "src/core/misc_tools.h"
#include "src/core/title_lookup.h"

namespace {

constexpr std::int32_t kPolvane = 1;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
// "^C" and eight hexadecimal digits.
constexpr std::size_t kColorCodeLength = 10;

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The length test comes first, so the two-character prefix and the eight digits behind it can be
// read without running past the end. "^CFF0000FF250" passes, while "^C12" is too short and counts
// as plain text.
bool LeadsWithColorCode(std::string_view text) {
    if (text.size() < kColorCodeLength || text.substr(0, 2) != "^C") return false;
    return std::all_of(text.begin() + 2, text.begin() + kColorCodeLength, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

// Fading and blinking over whatever has a colour: labels and sprites.
template <class Target>
engine::Routine Fade(engine::Ref<Target> target, float interval, float minValue) {
    // The colour is read once, before the first frame, and each step rewrites all of it. A red,
    // green or blue value set by other code while the routine runs is therefore overwritten on the
    // next frame. The reference is tested again after each yield, so the routine ends by itself
    // once the target is gone.
    if (!target) co_return;
    const float t0 = engine::Time::time();
    const engine::Color recorded = target->color();
    while (target) {
        target->SetColor(WithAlpha(recorded, MiscTools::GetFadingAlpha(interval, minValue, t0)));
        co_yield engine::NextFrame{};
    }
}

template <class Target>
engine::Routine Blink(engine::Ref<Target> target, float interval) {
    if (!target) co_return;
    const engine::Color recorded = target->color();
    // Starting from false makes the first step hide the target. The visible phase uses alpha 1,
    // not the recorded alpha, so a half-transparent label blinks at full strength.
    bool shown = false;
    while (target) {
        target->SetColor(WithAlpha(recorded, shown ? 1.0f : 0.0f));
        co_yield engine::WaitSeconds{interval};
        shown = !shown;
    }
}

// Sets every present object, also those already in that state.
void ShowAndHide(std::span<engine::GameObject* const> shown, std::span<engine::GameObject* const> hidden, bool state) {
    for (engine::GameObject* obj : shown) {
        if (obj != nullptr) obj->SetActive(state);
    }
    // The second list runs last, so an object present in both lists ends with the opposite of the
    // state.
    for (engine::GameObject* obj : hidden) {
        if (obj != nullptr) obj->SetActive(!state);
    }
}

void SetOneActivity(engine::GameObject* obj, bool active) {
    // Objects already in the wanted state are left alone, so SetActive is called only on a real
    // change.
    if (obj == nullptr || obj->activeSelf() == active) return;
    // That title's gun sight cross may be switched off here but never on.
    if (active && TitleLookup::CurInterface() == kPolvane && obj->name() == "GunSightCross") return;
    obj->SetActive(active);
}

}  // namespace

void MiscTools::SetObjectsActivity(std::span<engine::GameObject* const> objects, bool active) {
    for (engine::GameObject* obj : objects) SetOneActivity(obj, active);
}

// Works on the objects that own the components. Null entries and components without an object are
// skipped, and the exception for the gun sight cross does not apply here.
void MiscTools::SetObjectsActivity(std::span<engine::Component* const> objects, bool active) {
    for (engine::Component* component : objects) {
        if (component == nullptr) continue;
        engine::GameObject* obj = component->gameObject();
        if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
    }
}

// Unlike the overload above, this one has no null checks: each entry must be a live component with
// an object.
void MiscTools::SetObjectsActivityByComponents(std::span<engine::Component* const> components, bool active) {
    for (engine::Component* component : components) {
        if (component->gameObject()->activeSelf() != active) component->gameObject()->SetActive(active);
    }
}

void MiscTools::CheckNewbieSandBoxState(std::span<engine::GameObject* const> objectsActivatedIfNewbieSandBoxState,
                                        std::span<engine::GameObject* const> objectsDisactivatedIfNewbieSandBoxState) {
    // The level limit is inclusive: a player exactly at the sandbox level still counts as a
    // newbie, provided the free sandbox respawn is on too.
    const bool sandbox =
        GameStateLookup::IsFreeSandboxRespawn() && GameStateLookup::PlayerLevel() <= GameStateLookup::PlayerSandboxLevel();
    ShowAndHide(objectsActivatedIfNewbieSandBoxState, objectsDisactivatedIfNewbieSandBoxState, sandbox);
}

void MiscTools::CheckBtnVipState(std::span<engine::GameObject* const> objectsActivatedIfVip,
                                 std::span<engine::GameObject* const> objectsDisactivatedIfVip) {
    ShowAndHide(objectsActivatedIfVip, objectsDisactivatedIfVip, GameStateLookup::IsPlayerVIP());
}

// The raw pointer becomes a Ref before the coroutine is entered, and Fade holds that Ref by value
// across its yields. A null label gives a routine that finishes at once.
engine::Routine MiscTools::FadingRoutine(ui::TextMesh* textMesh, float interval, float minValue) {
    return Fade(engine::Ref<ui::TextMesh>(textMesh), interval, minValue);
}

engine::Routine MiscTools::FadingRoutine(ui::BaseSprite* spr, float interval, float minValue) {
    return Fade(engine::Ref<ui::BaseSprite>(spr), interval, minValue);
}

engine::Routine MiscTools::BlinkingRoutine(ui::TextMesh* textMesh, float interval) {
    return Blink(engine::Ref<ui::TextMesh>(textMesh), interval);
}

engine::Routine MiscTools::BlinkingRoutine(ui::BaseSprite* spr, float interval) {
    return Blink(engine::Ref<ui::BaseSprite>(spr), interval);
}

// Switches the whole object on and off instead of changing a colour, beginning with off. Whatever
// stops the routine early leaves the object in its last state.
engine::Routine MiscTools::BlinkingRoutine(engine::GameObject* obj, float interval) {
    const engine::Ref<engine::GameObject> target(obj);
    bool shown = false;
    while (target) {
        target->SetActive(shown);
        co_yield engine::WaitSeconds{interval};
        shown = !shown;
    }
}

// A cosine moves the alpha between minValue and 1. The phase advances by 2 radians for each
// interval, so a full cycle takes pi times interval, about 3.14 seconds for an interval of 1. With
// interval 1, minValue 0.2 and the current time equal to initialTime, the phase is 1 radian and
// the alpha about 0.82. The interval divides the time and must not be zero.
float MiscTools::GetFadingAlpha(float interval, float minValue, float initialTime) {
    const float t = engine::Time::time();
    const float range = 1.0f - minValue;
    // In this order and in floats, so the phase matches the other clients' labels.
    return 1.0f - range * 0.5f + range * (std::cos((t / interval - initialTime) * kPi / kHalfPi + 1.0f) * 0.5f);
}

// Replaces the alpha only and keeps each sprite's own colour. Entries must not be null.
void MiscTools::SetSpritesAlpha(std::span<ui::BaseSprite* const> sprites, float alpha) {
    for (ui::BaseSprite* sprite : sprites) sprite->SetColor(WithAlpha(sprite->color(), alpha));
}

std::string MiscTools::GetFullTransformName(const engine::Transform* tr) {
    if (tr == nullptr) return "(null)";
    // Drops the first character of the path. The path must not be empty, because substr(1) throws
    // on an empty string.
    return GOExtensions::GetPath(*tr->gameObject()).substr(1);
}

std::string MiscTools::GetObjectPath(const engine::GameObject& obj) { return GOExtensions::GetPath(obj); }

engine::Transform* MiscTools::GetTopParentTransform(engine::Transform* tr) {
    return tr != nullptr ? tr->root() : nullptr;
}

// Gives the smallest box around both, including any gap between them. Spans of 0 to 2 and 4 to 6
// on one axis give centre 3 and size 6.
engine::Bounds MiscTools::SumBounds(const engine::Bounds& first, const engine::Bounds& second) {
    const engine::Vector3 min = engine::Vector3::Min(first.min(), second.min());
    const engine::Vector3 max = engine::Vector3::Max(first.max(), second.max());
    return engine::Bounds((min + max) * 0.5f, max - min);
}

void MiscTools::ApplyMoneyColor(ui::TextMesh* lbl, std::optional<engine::Color> moneyColor, float customAlpha) {
    if (lbl == nullptr || !moneyColor) {
        engine::Debug::LogError("Cant SetMoneySpecificColor. lbl or price is NULL");
        return;
    }
    // Without inline styling the label is left wholly unchanged, its alpha included.
    if (!lbl->inlineStyling()) return;
    // A customAlpha of -1 means that the label keeps its present alpha.
    const float alpha = engine::Mathf::Approximately(customAlpha, -1.0f) ? lbl->color().a : customAlpha;
    lbl->SetColor(WithAlpha(engine::Color::white(), alpha));
    // The money colour goes into the text as an opaque code, while the transparency stays in the
    // label's own colour set just above.
    const std::string code = HelpTools::ToSpriteColorFormatString(WithAlpha(*moneyColor, 1.0f), "^C");
    const std::string_view text = lbl->text();
    // An earlier code is cut off before the new one is put in front, so repeated calls do not pile
    // up codes: "^CFF0000FF250" keeps only "250". The joined string is complete before SetText
    // receives it.
    lbl->SetText(code + std::string(LeadsWithColorCode(text) ? text.substr(kColorCodeLength) : text));
}
