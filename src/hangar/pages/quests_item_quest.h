// `QuestsItemQuest`: one quest's card on the quests page: its text with the target, the reward
// for the player (the VIP one for a VIP), the progress and the claim button, coloured by whether
// the quest is done. A grid item's component; main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/i_item.h"
#include "src/hangar/pages/quest.h"

class ActivatedUpDownButton;
class PriceRenderer;
class ProgressBar;
namespace ui {
class Sprite;
class TextMesh;
class UILayout;
}  // namespace ui

class QuestsItemQuest : public engine::Behaviour, public IItem {
public:
    engine::Ref<ui::TextMesh> info;
    engine::Ref<ui::Sprite> bg;
    engine::Ref<ActivatedUpDownButton> btnReceiveReward;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<PriceRenderer> reward;
    engine::Ref<ui::Sprite> sprCoins;
    engine::Ref<ui::TextMesh> amount;
    engine::Color activeQuestColor{1.0f, 0.5137f, 0.1764f, 1.0f};
    engine::Color inactiveQuestColor{1.0f, 1.0f, 1.0f, 0.4f};

    bool IsDestroyed() const override { return m_destroyed; }
    engine::Vector2 GetSize() const override;
    // Takes a `KR::Models::Quest` as the first parameter; anything else leaves the card empty.
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    engine::Transform* MainTransform() override;
    void UpdateElements() override;
    // Claims the quest's reward.
    void OnClick();

    const std::optional<KR::Models::Quest>& Quest() const { return quest; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_destroyed = true; }

private:
    std::optional<KR::Models::Quest> quest;
    engine::Ref<ui::UILayout> layout;
    bool m_destroyed = false;
};
