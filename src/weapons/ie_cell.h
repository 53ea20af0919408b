// `IECell`: one icon cell of the effects panel: an effect (icon and seconds left) or an item (icon
// and a count). Its icon entries come from the template; an icon without an entry shows the sprite
// of its name. A component of the cell template, made and destroyed by `IEPanel`; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/weapons/ie_icon.h"

namespace ui {
class Sprite;
class TextMesh;
}  // namespace ui

class IECell : public engine::Behaviour {
public:
    using IEIcon = ::IEIcon;
    // One icon of the template: its sprite, scale and the extra objects shown with it.
    struct BonusData {
        std::string name;
        std::string locKey;
        std::string sprite;
        engine::Vector3 spriteScale = engine::Vector3::one();
        std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    };

    void Awake() override;

    bool IsEffect() const { return isEffect; }
    void SetIsEffect(bool value);
    std::int32_t Timer() const { return timer; }
    void SetTimer(std::int32_t value);
    std::int32_t Count() const { return count; }
    void SetCount(std::int32_t value);
    void SetIconName(const std::string& iconName);
    // The sprite name the icon shows (the sprite itself may lack it).
    const std::string& ShownSprite() const { return shownSprite; }
    void SetKind();
    void HideAdditionalBonusObjects();

    engine::Ref<ui::Sprite> sprite;
    engine::Ref<ui::TextMesh> timerTextMesh;
    engine::Ref<ui::TextMesh> countTextMesh;
    bool isEffect = true;
    std::vector<BonusData> bonusesData;

private:
    std::map<std::string, BonusData> bonusesDataDic;
    std::int32_t count = 0;
    std::int32_t timer = 0;
    bool timerShown = false;
    std::string shownSprite;
};
