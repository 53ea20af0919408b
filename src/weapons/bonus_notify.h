// `BonusNotify`: the on-screen notice of a taken bonus as the battle notifier holds it: the notice
// object, the bonus's description above, the count below and its picture. A stored record inside
// the notifier, which fills it, shows `instance` and hides it `disappearanceTime` seconds later.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class TextMesh;
}

class BonusNotify {
public:
    // Each does nothing while its label or sprite is unset.
    void SetDescription(std::string_view text);
    void SetCount(std::string_view text);
    void SetSprite(std::string_view spriteName);

    engine::Ref<ui::TextMesh> topText;
    engine::Ref<ui::TextMesh> bottomText;
    engine::Ref<ui::BaseSprite> bottomSprite;
    engine::Ref<engine::GameObject> instance;
    float disappearanceTime = 2.0f;
};
