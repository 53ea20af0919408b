/*
 * Fills a grid cell from a GamePromo and, on a press, works through several ways to open that
 * title. Initialize copies the promo, UpdateElements shows it, and OpenApp later takes the package
 * id from the same copy. Each way is tried only if the one before did not report a start, and an
 * exception is logged and counts as a failure.
 */
#include "src/hangar/pages/our_game_promo_item.h"

#include <exception>
#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/help_tools.h"
#include "src/data/game_data.h"
#include "src/gui/containers/item_size.h"
#include "src/gui/widgets/sprite_from_res.h"

KR_COMPONENT(OurGamePromoItem, KR_FIELD(sizeBg), KR_FIELD(spriteFromRes), KR_FIELD(lblGameName));

namespace {

void LogFailure(const std::exception& error) {
    engine::Debug::LogError(std::string("Exception: ") + error.what());
}

}  // namespace

void OurGamePromoItem::Awake() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Add({this, &OurGamePromoItem::OnClick});
}

void OurGamePromoItem::OnDestroy() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &OurGamePromoItem::OnClick});
}

bool OurGamePromoItem::IsDestroyed() const { return gameObject() == nullptr; }

engine::Vector2 OurGamePromoItem::GetSize() const { return ItemSizeOf(sizeBg.Get()); }

void OurGamePromoItem::Initialize(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter leaves the cell unchanged.
    const auto* promo = std::any_cast<GamePromo>(&parameters[0]);
    if (promo == nullptr) return;
    m_promo = *promo;
    gameObject()->SetName(m_promo.Name);
    UpdateElements();
}

void OurGamePromoItem::UpdateElements() {
    if (spriteFromRes) spriteFromRes->SetTexture(m_promo.Texture);
    if (lblGameName) lblGameName->SetText(m_promo.Name);
}

void OurGamePromoItem::OnClick() { OpenApp(); }

void OurGamePromoItem::OpenApp() {
    const bool amazon = GameData::IsGame(Game::AmazonBuild);
    const std::string package = amazon ? m_promo.AmazonBundleId : m_promo.GoogleBundleId;
    const std::string storeLink = kStoreLink + package;
    engine::Device& device = engine::Device::Current();
    try {
        // No answer from the device counts as not installed. A launch that reports false also
        // falls through to the store.
        if (device.HasLaunchIntent(package).value_or(false)) {
            engine::Debug::Log("Intent was found, launching activity");
            if (device.StartLaunchIntent(package)) return;
        }
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    engine::Debug::Log("Launch Intent not found. Sending user to market");
    // This build goes straight to its own store link and skips the Play Store steps below.
    if (amazon) {
        HelpTools::OpenURL("amzn://apps/android?p=" + package);
        return;
    }
    try {
        if (device.HasLaunchIntent(kStorePackage).value_or(false)) {
            engine::Debug::Log("Play Store Intent was found, opening Play Store activity");
            if (device.StartActivity({kStorePackage, kStoreActivity, storeLink})) return;
        }
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    try {
        engine::Debug::Log("Play Store wasn't started, launching market Intent");
        // With package and activity left empty, only the link is given, so any activity that
        // handles it may open.
        if (device.StartActivity({{}, {}, storeLink})) return;
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    // Last resort, reached when no activity reported a start.
    HelpTools::OpenURL(storeLink);
}
