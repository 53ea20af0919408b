// The four Ugrastan hangars hold the special offers page with its four card templates, the wheel
// of fortune with its online-time counter, the daily bonus (queueable, its cards' currency icons and
// its grid's scroll bar there) and the sales button, each
// with its references set; the reward cards have a background for every colour the server names,
// and the sales button's countdown a reference to align on.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/gui/containers/bg_changer.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/horizontal_layout.h"
#include "src/gui/containers/i_item.h"
#include "src/core/json_prefs.h"
#include "src/data/records/bg_type.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/discount_info.h"
#include "src/gui/pages/dispatched_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/hangar/pages/button_open_fortune_page.h"
#include "src/hangar/pages/daily_bonus_info.h"
#include "src/hangar/pages/daily_bonus_item.h"
#include "src/hangar/pages/daily_bonus_page.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/hangar/pages/fortune_wheel_controller.h"
#include "src/hangar/pages/roulett_item.h"
#include "src/hangar/pages/sales_button.h"
#include "src/hangar/pages/special_offer.h"
#include "src/hangar/pages/special_offers_page.h"
#include "src/hangar/shop_offer_items.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// Opens one hangar scene per parameter and walks through its pages, finding each page's component
// and checking that the references set in the scene are there. Templates are not only checked for
// presence but instantiated, as a card can lack a part that its template's reference does not
// reveal. The test fills the static game data before the scene opens, and later shows the daily
// bonus page to see what its cards log. The sector and day cards made on the way are kept for the
// background check at the end, so the order of the steps matters.
class OffersPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Gives the first page of that name, or null. The pointer leads into the pager's own list, so
    // it holds as long as the list is not changed, and the scene has to be open for the pager to
    // exist.
    static const GUIPager::Page* PageNamed(const std::string& name) {
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
            if (page.name == name) return &page;
        }
        return nullptr;
    }
    // The card a template makes: the wrapper first, then the kind's card.
    template <class Card>
    static bool MakesCard(const std::shared_ptr<engine::ObjectTemplate>& prefab) {
        if (!prefab) return false;
        engine::GameObject* made = engine::Instantiate(*prefab, nullptr);
        const std::vector<IItem*> items = made->GetComponents<IItem>();
        // The order of the tests matters: the count guards both index reads, and the dynamic cast
        // proves the type before the static cast relies on it. Two items in the wrong order fail,
        // as does a third one.
        return items.size() == 2 && dynamic_cast<SpecialOffer*>(items[0]) != nullptr &&
               static_cast<SpecialOffer*>(items[0])->lblRemains && dynamic_cast<Card*>(items[1]) != nullptr;
    }
};

TEST_P(OffersPlacementTest, TheHangarHoldsTheOffersTheWheelAndTheDailyBonus) {
    // A kit on sale for an hour keeps the sales button.
    const Json kitJson = Json::parse(R"({"id": 2, "position": 1, "price": {"value": 99, "currency": "Gold"}})");
    auto kit = std::make_shared<ConsumableKitInfo>(JsonPrefs(&kitJson));
    // The game's corrected time plus 3600 seconds, so both the discount and the offers are still
    // running while the scene is checked. It has to be set before Open, since the sales button is
    // looked for in the opened scene.
    const auto end = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()) + 3600;
    kit->SetDiscount(std::make_shared<DiscountInfo>(static_cast<double>(end), 35));
    // The map is created here because the pointer may hold nothing yet; its key 2 is the id in the
    // kit's JSON.
    GameData::consumableKitInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<ConsumableKitInfo>>>();
    GameData::consumableKitInfos->emplace(2, kit);
    GameData::offersEndTime = end;
    GameData::isConsumableEnabled = true;
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    for (const char* name : {SpecialOffersPage::kPageName, FortunePage::kPageName, DailyBonusPage::kPageName}) {
        const GUIPager::Page* page = PageNamed(name);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_TRUE(page->hangarPage) << name;
    }
    const GUIPager::Page* daily = PageNamed(DailyBonusPage::kPageName);
    // The page's presence was asserted in the loop above, so it can be dereferenced. A queueable
    // page needs more than an object: that object must carry a component with the queue's
    // interface.
    EXPECT_TRUE(daily->queueablePage && daily->queueablePage->GetComponent<IQueueablePage>() != nullptr);

    auto* offers = engine::FindObjectOfType<SpecialOffersPage>(true);
    ASSERT_NE(offers, nullptr);
    EXPECT_TRUE(offers->factory && offers->factory->itemsParent);
    EXPECT_TRUE(MakesCard<VehicleOfferItem>(offers->vehicleOfferPrefab));
    EXPECT_TRUE(MakesCard<DecalOfferItem>(offers->decalOfferPrefab));
    EXPECT_TRUE(MakesCard<PatternOfferItem>(offers->patternOfferPrefab));
    EXPECT_TRUE(MakesCard<ConsumableKitOfferItem>(offers->kitOfferPrefab));

    FortunePage* wheel = FortunePage::Instance();
    ASSERT_NE(wheel, nullptr);
    EXPECT_NE(wheel->GetComponent<FortuneWheelController>(), nullptr);
    EXPECT_TRUE(wheel->roulettFactory && wheel->roulettFactory->prefab && wheel->roulettSprite && wheel->swipeUIItem &&
                wheel->tabs && wheel->pages.size() == 2 && wheel->roulettLock && wheel->btnTakeAward &&
                wheel->awardWindowSprite && wheel->awardWindowText && wheel->lblUseNumber);
    // Made from the template the wheel's factory uses, so the check covers what the wheel would
    // fill. The instance is used again for the backgrounds below.
    engine::GameObject* sector = engine::Instantiate(*wheel->roulettFactory->prefab, nullptr);
    ASSERT_NE(sector->GetComponent<RoulettItem>(), nullptr);
    EXPECT_TRUE(sector->GetComponent<RoulettItem>()->sizeBg && sector->GetComponent<RoulettItem>()->lblCount);

    DailyBonusPage* bonus = DailyBonusPage::Instance();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->factory && bonus->factory->prefab && bonus->btnTakeBonus && bonus->btnOk && bonus->header);
    engine::GameObject* day = engine::Instantiate(*bonus->factory->prefab, nullptr);
    ASSERT_NE(day->GetComponent<DailyBonusItem>(), nullptr);
    EXPECT_TRUE(day->GetComponent<DailyBonusItem>()->objectsToActivateForCurrentDay);

    auto* wheelButton = engine::FindObjectOfType<ButtonOpenFortunePage>(true);
    ASSERT_NE(wheelButton, nullptr);
    EXPECT_TRUE(wheelButton->indicator && wheelButton->lblTime);

    bool dailyButton = false;
    // The hangar has other dispatched buttons too, so the search goes by name and keeps a hit once
    // found. A button of that name without a UIItem does not count.
    for (DispatchedButton* button : engine::FindObjectsOfType<DispatchedButton>(true)) {
        dailyButton = dailyButton || (button->gameObject()->name() == DailyBonusPage::kOpenButtonName &&
                                      button->GetComponent<ui::UIItem>() != nullptr);
    }
    EXPECT_TRUE(dailyButton) << "the hangar's button that opens the daily bonus";

    auto* sales = engine::FindObjectOfType<SalesButton>(true);
    ASSERT_NE(sales, nullptr);
    EXPECT_TRUE(sales->lblRemains && sales->remainsLayout && sales->cachedSalesButton && sales->sprBlackFriday);
    auto* countdown = sales->remainsLayout->GetComponent<HorizontalLayout>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->alignOn);
    ASSERT_EQ(countdown->objectsToAlign.size(), 1u);
    // The label is cast up to the component base so that both sides are pointers of the same type.
    // An entry for another object would leave the countdown's text unaligned.
    EXPECT_EQ(countdown->objectsToAlign[0].objectToAlign.Get(), static_cast<engine::Component*>(sales->lblRemains.Get()));

    // Shown with a silver and a gold day, the page's cards find their currency icons and its grid
    // scrolls to today's card.
    for (const char* currency : {"Silver", "Gold"}) {
        // The day comes from the list's size before the new entry goes in: 1 for silver, 2 for
        // gold.
        GameData::dailyBonusInfos.push_back(std::make_shared<DailyBonusInfo>(
            Json{{"day", GameData::dailyBonusInfos.size() + 1}, {"type", "money"}, {"money", {{"value", 100}, {"currency", currency}}}}));
    }
    // Cleared so that the entries read below come from showing the page and not from opening the
    // scene.
    log.Clear();
    GUIPager::SetActivePage(DailyBonusPage::kPageName);
    // The infos are static and would still be there for the next hangar. The page has made its
    // cards by now, so their count below is still 2.
    GameData::dailyBonusInfos.clear();
    for (const auto& entry : log.Entries()) {
        // Messages are searched for these two words at any level, not for errors alone, since a
        // missing icon or scroll bar need not be logged as an error.
        EXPECT_TRUE(entry.text.find("Sprite") == std::string::npos && entry.text.find("scroll") == std::string::npos)
            << entry.text;
    }
    EXPECT_EQ(bonus->factory->Items().size(), 2u);

    log.Clear();
    for (engine::GameObject* card : {sector, day}) {
        auto* backgrounds = card->GetComponentInChildren<Kroval::BgChanger>(true);
        ASSERT_NE(backgrounds, nullptr) << card->name();
        using Kroval::BgType;
        // The log is not cleared between colours, so after a first error the later checks fail
        // too; the first failure names the card and colour to look at.
        for (const BgType type : {BgType::silver, BgType::gold, BgType::green, BgType::red}) {
            backgrounds->SetBg(type);
            // The text after << is evaluated only when the check fails, and then the log has at
            // least one entry for back() to read.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
                << card->name() << " " << EnumNames::Name(type) << ": " << log.Entries().back().text;
        }
    }
}

// Each scene name becomes a test of its own, so a reference missing in one hangar does not hide
// the state of the others.
INSTANTIATE_TEST_SUITE_P(Hangars, OffersPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny",
                                           "scnh_ug_premium_ny"));

}  // namespace
