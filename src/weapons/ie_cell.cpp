/*
 * Fills and switches one panel cell: its icon, and either a timer or a count. Awake turns the
 * template's list into a lookup by name, which SetIconName then reads, so an icon name set before
 * Awake finds no template entry. The setters write straight to the widgets and tolerate absent
 * ones.
 */
#include "src/weapons/ie_cell.h"

#include <algorithm>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/weapons/ie_panel.h"

KR_RECORD(IECell::BonusData, KR_FIELD(name), KR_FIELD(locKey), KR_FIELD(sprite), KR_FIELD(spriteScale),
          KR_FIELD(objectsToActivate));
KR_COMPONENT(IECell, KR_FIELD(sprite), KR_FIELD(timerTextMesh), KR_FIELD(countTextMesh), KR_FIELD(isEffect),
             KR_FIELD(bonusesData));

namespace {

void ShowText(const engine::Ref<ui::TextMesh>& mesh, std::int32_t value) {
    if (mesh) mesh->SetText(std::to_string(value));
}

}  // namespace

void IECell::Awake() {
    // When two entries share a name, the later one wins.
    for (const BonusData& entry : bonusesData) bonusesDataDic.insert_or_assign(entry.name, entry);
    // Needed here because SetIsEffect returns early when the value equals the template's.
    SetKind();
    HideAdditionalBonusObjects();
}

void IECell::SetIsEffect(bool value) {
    if (isEffect == value) return;
    isEffect = value;
    SetKind();
}

void IECell::SetTimer(std::int32_t value) {
    // Set every frame: the text changes only with the number.
    const std::int32_t clamped = std::max(value, 0);
    // The timer field starts at 0, so without timerShown a first value of 0 would never reach the
    // text.
    if (timerShown && clamped == timer) return;
    timer = clamped;
    timerShown = true;
    ShowText(timerTextMesh, timer);
}

void IECell::SetCount(std::int32_t value) {
    count = std::max(value, 0);
    ShowText(countTextMesh, count);
}

void IECell::SetIconName(const std::string& iconName) {
    const auto found = bonusesDataDic.find(iconName);
    // Declared outside the branch because entry may refer to it until the end of the method. An
    // unknown name such as repair becomes repair_square when framed, which is also the choice
    // without a panel, and keeps the sprite's current scale.
    BonusData fresh;
    if (found == bonusesDataDic.end()) {
        const IEPanel* panel = IEPanel::Instance();
        const bool framed = panel == nullptr || panel->useSpritesWithFrame;
        fresh.sprite = framed ? iconName + "_square" : iconName;
        if (sprite) fresh.spriteScale = sprite->scale();
    }
    const BonusData& entry = found != bonusesDataDic.end() ? found->second : fresh;
    shownSprite = entry.sprite;
    if (sprite) {
        sprite->SetSprite(entry.sprite);
        sprite->SetScale(entry.spriteScale);
    }
    for (const auto& object : entry.objectsToActivate) {
        if (object) object->SetActive(true);
    }
}

void IECell::SetKind() {
    if (timerTextMesh) timerTextMesh->gameObject()->SetActive(isEffect);
    if (countTextMesh) countTextMesh->gameObject()->SetActive(!isEffect);
}

void IECell::HideAdditionalBonusObjects() {
    for (const auto& [name, entry] : bonusesDataDic) {
        for (const auto& object : entry.objectsToActivate) {
            if (object) object->SetActive(false);
        }
    }
}
