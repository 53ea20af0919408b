// `BattleGUI`: the root of the battle interface, with its status line. One per battle scene,
// reached through the static calls, which do nothing without it. Owned by its object; main thread
// only.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class TextMesh;
}
class GunSight;

class BattleGUI : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleGUI* Instance();
    // Shows `text` on the status line; none hides it.
    static void SetStatusText(std::optional<std::string_view> text);

    engine::Ref<ui::TextMesh> statusLabel;
    engine::Ref<GunSight> iGunSight;

    void Awake() override;
    void OnDestroy() override;
};
