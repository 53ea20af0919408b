/*
 * Shows one quest as a grid card and passes its claim on to QuestsPage. Initialize stores a copy
 * of the quest and draws it once through UpdateElements, so later changes of the model reach the
 * card only through another Initialize. The click handler is attached only while the component is
 * enabled.
 */
#include "src/hangar/pages/quests_item_quest.h"

#include <array>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hangar/pages/quests_page.h"
#include "src/startup/localizer.h"

KR_COMPONENT(QuestsItemQuest, KR_FIELD(info), KR_FIELD(bg), KR_FIELD(btnReceiveReward), KR_FIELD(progressBar),
             KR_FIELD(reward), KR_FIELD(sprCoins), KR_FIELD(amount), KR_FIELD(activeQuestColor),
             KR_FIELD(inactiveQuestColor));

namespace {

ui::UIItem* ButtonItem(const engine::Ref<ActivatedUpDownButton>& button) {
    return button ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
}

// Reads the colour back and replaces its alpha alone, so the sprite keeps its own tint.
void QuestsItemQuestWithAlpha(ui::Sprite* sprite, float alpha) {
    if (sprite == nullptr) return;
    engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

}  // namespace

engine::Vector2 QuestsItemQuest::GetSize() const {
    // The layout is looked up in Initialize, so the size is zero before that.
    if (!layout) return engine::Vector2::zero();
    const engine::Vector3 size = layout->GetSize();
    return {size.x, size.y};
}

void QuestsItemQuest::Initialize(const std::vector<std::any>& parameters) {
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a pointer to a quest would not be accepted.
    const auto* given = parameters.empty() ? nullptr : std::any_cast<KR::Models::Quest>(&parameters[0]);
    if (given == nullptr) {
        quest.reset();
        return;
    }
    quest = *given;
    layout = gameObject()->GetComponent<ui::UILayout>();
    // UpdateElements only ever turns this button on, so it has to be switched off first; otherwise
    // a reused card could keep the state of its previous quest.
    if (btnReceiveReward) btnReceiveReward->SetActivated(false);
    UpdateElements();
}

std::string QuestsItemQuest::GetUniqId() const { return quest ? std::to_string(quest->SlotId()) : std::string(); }

engine::Transform* QuestsItemQuest::MainTransform() { return transform(); }

void QuestsItemQuest::OnEnable() {
    if (ui::UIItem* item = ButtonItem(btnReceiveReward)) item->OnClick.Add({this, &QuestsItemQuest::OnClick});
}

void QuestsItemQuest::OnDisable() {
    if (ui::UIItem* item = ButtonItem(btnReceiveReward)) item->OnClick.Remove({this, &QuestsItemQuest::OnClick});
}

void QuestsItemQuest::UpdateElements() {
    if (!quest) return;
    if (info) {
        const std::array parameters{std::to_string(quest->Amount())};
        // The text key is the prefix plus the action's name, so Win looks up "qstWin", with the
        // target as its parameter. A new action needs a text under such a key.
        info->SetText(Localizer::GetText("qst" + EnumNames::Name(quest->Action()), parameters));
    }
    if (quest->Reward() && reward) {
        reward->SetPrice(ProfileInfo::IsPlayerVIP() ? quest->Reward()->VIP() : quest->Reward()->Base());
    }
    // The check keeps a target of 0 out of the division. A progress of 2.5 towards 5 gives 0.5,
    // and progress beyond the target gives more than 1.
    if (quest->Amount() > 0 && progressBar) {
        progressBar->SetPercentage(quest->Progress() / static_cast<float>(quest->Amount()));
    }
    if (quest->IsDone()) {
        if (info) info->SetColor(activeQuestColor);
        if (sprCoins) sprCoins->SetColor(engine::Color::white());
        if (amount) amount->SetColor(engine::Color::white());
        QuestsItemQuestWithAlpha(bg.Get(), activeQuestColor.a);
        // Within the done branch, the reward can be claimed only before the expiry second and only
        // once.
        const bool claimable =
            GameData::CorrectedCurrentTimeStamp() < static_cast<double>(quest->ExpirationTime()) && !quest->IsRewardReceived();
        if (claimable && btnReceiveReward) btnReceiveReward->SetActivated(true);
    } else {
        if (info) info->SetColor(inactiveQuestColor);
        if (amount) amount->SetColor(inactiveQuestColor);
        QuestsItemQuestWithAlpha(sprCoins.Get(), inactiveQuestColor.a);
        QuestsItemQuestWithAlpha(bg.Get(), inactiveQuestColor.a);
    }
}

void QuestsItemQuest::OnClick() {
    // ReceiveReward switches the button off itself and, on failure, on again, so nothing is done
    // to it here.
    if (quest) QuestsPage::ReceiveReward(quest->SlotId(), btnReceiveReward.Get());
}
