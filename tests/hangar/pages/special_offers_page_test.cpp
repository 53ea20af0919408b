// The special offers page on the fixture's discounts, built over frames: the cards' order, the
// vehicles left out, a rebuild in the middle of a build, the page's end with the sale, the old
// price's crossing line, and the sales button that is there only while a sale is on.
#include "src/hangar/pages/special_offers_page.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/kroval_timer.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/hangar/pages/sales_button.h"
#include "src/hangar/pages/special_offer.h"
#include "src/hangar/shop_offer_items.h"
#include "src/installers/links_installer.h"
#include "src/startup/localizer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using Currency = SpecialOffersPage::Currency;

// Fixture for the page over real card templates. Links and the resource root are set in the
// constructor because MakePage loads prefabs, and each test body calls it later.
class SpecialOffersPageTest : public kr_test::OptionsTest {
protected:
    SpecialOffersPageTest() {
        LinksInstaller::Install();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    }
    // Builds the page on an inactive object and activates it last, so the components wake with the
    // factory and the four prefabs already set. It does not start the build; a test does that with
    // InitSpecialOffers.
    SpecialOffersPage* MakePage() {
        engine::GameObject* object = engine::GameObject::Create("SpecialOffersPage");
        object->SetActive(false);
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        auto* factory = object->AddComponent<Factory>();
        factory->itemsParent = object->transform();
        factory->rows = 1;
        auto* page = object->AddComponent<SpecialOffersPage>();
        page->factory = factory;
        const auto prefab = [](const char* name) {
            // The short name is appended to the common folder, so "DecalOfferItem" loads
            // Ugrastan/GUIPrefabs/Hangar/DecalOfferItem under the root set by the constructor.
            return engine::Resources::Load<engine::ObjectTemplate>(std::string("Ugrastan/GUIPrefabs/Hangar/") + name);
        };
        page->vehicleOfferPrefab = prefab("VehicleOfferItem");
        page->decalOfferPrefab = prefab("DecalOfferItem");
        page->patternOfferPrefab = prefab("PatternOfferItem");
        page->kitOfferPrefab = prefab("ConsumableKitOfferItem");
        object->SetActive(true);
        return page;
    }
    // Ids of the cards still alive, in the order of the factory's list. That list can hold entries
    // whose object is already destroyed, so they are skipped before GetUniqId is called through
    // them.
    static std::vector<std::string> Cards(const SpecialOffersPage& page) {
        std::vector<std::string> ids;
        for (const Factory::Entry& entry : page.factory->Items()) {
            if (!entry.IsDestroyed()) ids.push_back(entry->GetUniqId());
        }
        return ids;
    }
};

TEST_F(SpecialOffersPageTest, GoldComesBeforeSilverAndTheDearerFirst) {
    ASSERT_TRUE(Load(document));
    SpecialOffersPage* page = MakePage();
    page->InitSpecialOffers();
    // Cards are made over several frames: after 6 frames the mid-build test still finds the page
    // building. Thirty are enough for the fixture's offers, which the IsBuilding check below
    // confirms.
    Frames(30);
    const auto& offers = page->ListOfOffers();
    // Four offers give the loop at least three neighbouring pairs; with fewer than two it would
    // compare nothing and pass.
    ASSERT_GE(offers.size(), 4u);
    for (std::size_t i = 1; i < offers.size(); ++i) {
        const auto& before = offers[i - 1];
        const auto& after = offers[i];
        // A lower currency value comes first, and within one currency the values must not rise.
        // Prices 500, 300, 300 in one currency pass, since equal neighbours are allowed; 300
        // before 500 passes only if the currency changes between them.
        EXPECT_TRUE(before.currency < after.currency ||
                    (before.currency == after.currency && before.valueForComparsion >= after.valueForComparsion))
            << i;
    }
    EXPECT_EQ(Cards(*page).size(), offers.size());
    EXPECT_FALSE(page->IsBuilding());
    for (const auto& card : page->factory->Items()) {
        // The factory's entries are SpecialOffer wrappers, and the card of a particular kind sits
        // behind BaseItem. The test for vehicles relies on this to tell the kinds apart.
        auto* wrapper = dynamic_cast<SpecialOffer*>(card.Get());
        ASSERT_NE(wrapper, nullptr) << "the grid talks to the wrapper";
        EXPECT_NE(wrapper->BaseItem(), nullptr);
    }
}

TEST_F(SpecialOffersPageTest, AnOwnedOrTheFreeVehicleHasNoCard) {
    ASSERT_TRUE(Load(document));
    // Builds a page from scratch, collects the ids of its vehicle cards and destroys the page, so
    // the second call sees the profile as it is then and no cards of the first.
    const auto vehicleCards = [this] {
        SpecialOffersPage* page = MakePage();
        page->InitSpecialOffers();
        Frames(30);
        std::set<std::string> ids;
        for (const Factory::Entry& entry : page->factory->Items()) {
            auto* wrapper = dynamic_cast<SpecialOffer*>(entry.Get());
            // The set holds bare ids, so the kind is checked first: a decal with the id "3" would
            // otherwise pass for vehicle 3.
            if (wrapper != nullptr && dynamic_cast<VehicleOfferItem*>(wrapper->BaseItem()) != nullptr) ids.insert(entry->GetUniqId());
        }
        engine::Object::DestroyImmediate(page->gameObject());
        return ids;
    };
    const std::set<std::string> all = vehicleCards();
    // Without this the later check that "3" is gone would also pass if the vehicle had never been
    // on sale.
    ASSERT_TRUE(all.count("3")) << "the fixture's vehicle 3 is on sale";
    // The new map has vehicle 3 as its one key, which is what makes the vehicle owned for the
    // second build.
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    ProfileInfo::vehicleUpgrades->emplace(3, std::make_shared<VehicleUpgrades>(3, 0, std::nullopt, ModuleType{}, 0.0, -1, -1));
    EXPECT_FALSE(vehicleCards().count("3"));
    // Checked on the first set, made before vehicle 3 was put in the map, so the free vehicle's
    // absence does not hang on that change.
    EXPECT_FALSE(all.count(std::to_string(GameData::CurGameFreeVehicleId())));
}

TEST_F(SpecialOffersPageTest, AProfileLoadMidBuildRestartsItWithoutMixingCards) {
    ASSERT_TRUE(Load(document));
    SpecialOffersPage* page = MakePage();
    page->InitSpecialOffers();
    // Six frames stop inside the build. The two asserts below make sure of it: with the build
    // finished, or no card made yet, the restart would have nothing to replace.
    Frames(6);
    ASSERT_TRUE(page->IsBuilding());
    ASSERT_FALSE(Cards(*page).empty()) << "some cards are made";
    // No frame runs between this event and the check after it, so the old cards have to go while
    // the event is being handled.
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_TRUE(Cards(*page).empty()) << "the old cards go at once";
    Frames(30);
    const std::vector<std::string> cards = Cards(*page);
    // A card left over from the interrupted build would make the count larger than the number of
    // offers.
    EXPECT_EQ(cards.size(), page->ListOfOffers().size());
}

TEST_F(SpecialOffersPageTest, AtTheSalesEndEveryCardGoesAndThePagerGoesBackOnce) {
    ASSERT_TRUE(Load(document));
    ASSERT_GE(GameData::offersEndTime, 0);
    // The end time is shifted by TIME_BUGFIX_1970_SECONDS against the stamp that
    // SetCurrentTimeStamp takes, so the shift is subtracted first. The clock then stands 5 s
    // before the end, and the page can still be built.
    GameData::SetCurrentTimeStamp(static_cast<double>(GameData::offersEndTime - GameData::TIME_BUGFIX_1970_SECONDS) - 5.0);
    engine::GameObject::Create("KrovalTimer")->AddComponent<KrovalTimer>();
    engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
    // Kept inactive until its pages are listed, so the pager wakes with them in place.
    pagerObject->SetActive(false);
    auto* pager = pagerObject->AddComponent<GUIPager>();
    for (const char* name : {"MainMenu", "Settings", SpecialOffersPage::kPageName}) {
        pager->pages.emplace_back();
        pager->pages.back().name = name;
        pager->pages.back().objects = {engine::GameObject::Create(name)};
    }
    pagerObject->SetActive(true);
    // The order of these calls is the history the pager goes back through: MainMenu, Settings,
    // offers. One step back is "Settings"; a second step would give "MainMenu", which is how the
    // last check tells one from two.
    for (const char* name : {"MainMenu", "Settings", SpecialOffersPage::kPageName}) GUIPager::SetActivePage(name);

    // A Ref turns false when its object is destroyed, which lets the test ask about the page
    // afterwards; a raw pointer would dangle.
    const engine::Ref<SpecialOffersPage> page = MakePage();
    page->InitSpecialOffers();
    Frames(30);
    ASSERT_FALSE(Cards(*page).empty());
    // The clock jumps from 5 s before the end to 1 s after it, so the sale ends without six
    // seconds of frames.
    GameData::SetCurrentTimeStamp(static_cast<double>(GameData::offersEndTime - GameData::TIME_BUGFIX_1970_SECONDS) + 1.0);
    Frames(15);
    EXPECT_FALSE(page) << "the page and its cards go";
    ASSERT_NE(GUIPager::ActivePageName(), nullptr);
    EXPECT_EQ(*GUIPager::ActivePageName(), "Settings") << "one step back";
}

TEST_F(SpecialOffersPageTest, TheCrossingLineIsFortyUnitsWiderThanTheOldPrice) {
    engine::GameObject* card = engine::Instantiate(
        *engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/VehicleOfferItem"));
    auto* oldPrice = card->GetComponentInChildren<OldPriceRenderer>(true);
    ASSERT_NE(oldPrice, nullptr);
    // A short and a long price show that the line is measured anew for each text. A text 60 units
    // wide, for instance, needs a line of 100.
    for (const char* text : {"974", "1 500 000"}) {
        oldPrice->SetOldPriceAmount(text);
        EXPECT_FLOAT_EQ(oldPrice->sprRedLine->dimensions.x,
                        oldPrice->oldPriceAmount->GetEstimatedMeshBoundsForString(text).size().x + 40.0f)
            << text;
    }
}

class SalesButtonTest : public kr_test::OptionsTest {
protected:
    // Makes a button with its sprite and label set before it wakes. The sprite's object starts
    // inactive, so finding it active later means that something switched it on.
    SalesButton* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("SalesButton");
        object->SetActive(false);
        auto* button = object->AddComponent<SalesButton>();
        engine::GameObject* sprite = engine::GameObject::Create("sprBlackFriday");
        sprite->SetActive(false);
        button->sprBlackFriday = sprite->AddComponent<ui::Sprite>();
        button->lblRemains = engine::GameObject::Create("lblRemains")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
        return button;
    }
};

TEST_F(SalesButtonTest, TheButtonGoesAfterTheEndAndStaysForBlackFriday) {
    ASSERT_TRUE(Load(document));
    const engine::Ref<SalesButton> during = MakeButton();
    // Fails only when the label is empty although texts are loaded; with no texts loaded an empty
    // label is accepted.
    EXPECT_FALSE(during->lblRemains->text().empty() && Localizer::Loaded());
    GameData::isBlackFriday = true;
    const engine::Ref<SalesButton> blackFriday = MakeButton();
    // The flag is true just while the second button is made. What that button shows and whether it
    // stays must therefore be settled by then, not by the flag's later value.
    GameData::isBlackFriday = false;
    Frames(1);
    // Checked while the sale runs: once it has ended, the timer's ring takes this one too, as soon
    // as the program's clock reaches the timer.
    EXPECT_TRUE(during);
    // Ten seconds past the end, on the same shifted scale as in the page's test above.
    GameData::SetCurrentTimeStamp(static_cast<double>(GameData::offersEndTime - GameData::TIME_BUGFIX_1970_SECONDS) + 10.0);
    const engine::Ref<SalesButton> after = MakeButton();
    Frames(1);
    EXPECT_FALSE(after);
    // Still alive after the end and after a frame, while the ordinary button made past the end is
    // gone.
    ASSERT_TRUE(blackFriday);
    EXPECT_TRUE(blackFriday->sprBlackFriday->gameObject()->activeSelf());
}

}  // namespace
