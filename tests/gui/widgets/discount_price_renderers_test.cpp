// The old prices beside a discounted one: which price stays on screen, when the old one shows, and
// the crossing line stretched to the old amount and coloured like its currency.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/discount_renderer.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Price = ProfileInfo::Price;

// Builds both widgets by hand from parentless objects. Their fields are filled after AddComponent,
// so a test gets a usable widget from the helper's return value, with no frame needed before its
// first price.
class DiscountPriceRenderersTest : public kr_test::EngineTest {
protected:
    DiscountPriceRenderersTest() {
        auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        // This culture groups thousands with a comma; the checks for "12,500" depend on it.
        data->cultureInfo = engine::Culture::Create("en-US");
    }
    std::shared_ptr<ui::SpriteCollection> atlas = [] {
        auto made = std::make_shared<ui::SpriteCollection>();
        // "gold_b" is the gold coin's sprite once the current game is Polvane; otherwise gold
        // shows "gold".
        for (const char* name : {"silver", "gold", "gold_b"}) made->Add(name, {10, 10, 0});
        return made;
    }();

    // Sets no coin sprite, so the discount tests cover amounts and visibility, while the coins are
    // checked through OldPriceRenderer.
    static PriceRenderer* Renderer(const char* name) {
        auto* made = engine::GameObject::Create(name)->AddComponent<PriceRenderer>();
        made->amount = engine::GameObject::Create("Amount")->AddComponent<ui::TextMesh>();
        return made;
    }
    static ui::SlicedSprite* Line() {
        auto* line = engine::GameObject::Create("Line")->AddComponent<ui::SlicedSprite>();
        // The height 4 and the alpha 0.4 must survive: stretching changes the width alone, and
        // colouring replaces red, green and blue alone.
        line->SetDimensions({10.0f, 4.0f});
        line->SetColor({1.0f, 0.0f, 0.0f, 0.4f});
        return line;
    }
    DiscountRenderer* Discount() {
        auto* made = engine::GameObject::Create("Discount")->AddComponent<DiscountRenderer>();
        made->curPrice = Renderer("Cur");
        made->oldPrice = Renderer("Old");
        made->crossedLine = Line();
        // With this flag the line takes the colour of the old price's currency instead of the red
        // it starts with.
        made->colorizeCrossedLineAsMoneyLabel = true;
        return made;
    }
    OldPriceRenderer* OldPrice(bool withLine) {
        auto* made = engine::GameObject::Create("OldPrice")->AddComponent<OldPriceRenderer>();
        made->wrapper = engine::GameObject::Create("Wrapper");
        made->oldPriceAmount = engine::GameObject::Create("Amount")->AddComponent<ui::TextMesh>();
        auto* coins = engine::GameObject::Create("Coins")->AddComponent<ui::Sprite>();
        // Starts on a sprite that neither gold nor silver uses before the game changes, so a later
        // "gold" or "silver" proves that setting the price chose it.
        coins->SetSprite(atlas, "gold_b");
        made->oldCurrencyCoins = coins;
        // Without a line sprRedLine stays unset, and the widget has to work all the same.
        if (withLine) made->sprRedLine = Line();
        made->colorizeCrossedLineAsMoneyLabel = true;
        return made;
    }
    static std::string Coins(const OldPriceRenderer& old) { return old.oldCurrencyCoins->CurrentSprite()->name; }
    // Evens out the alpha, so that two colours compare by red, green and blue; the alpha is
    // checked separately.
    static engine::Color Opaque(engine::Color color) { return {color.r, color.g, color.b, 1.0f}; }
};

TEST_F(DiscountPriceRenderersTest, ADiscountShowsBothPricesWithTheLineInTheCurrencysColour) {
    DiscountRenderer* discount = Discount();
    discount->SetupPrices(Price::Gold(300), Price::Gold(500), true);
    EXPECT_EQ(discount->curPrice->Price(), Price::Gold(300));
    EXPECT_TRUE(discount->oldPrice->gameObject()->activeSelf());
    EXPECT_EQ(discount->oldPrice->Price(), Price::Gold(500));
    const engine::Color line = discount->crossedLine->color();
    // The amount does not matter here, since the colour depends on the currency: Gold(1) gives the
    // same one as the old price of 500.
    EXPECT_EQ(Opaque(line), Opaque(Price::Gold(1).MoneySpecificColor()));
    EXPECT_FLOAT_EQ(line.a, 0.4f) << "the line keeps its own alpha";
}

// Covers the two rules apart: a current price that is absent or 0 leaves the earlier amount, and
// the old price is visible when it is given and the flag is true. In the first case 0 keeps 700
// while the old 900 still shows; in the third the flag is true, but without an old price nothing
// shows beside 650.
TEST_F(DiscountPriceRenderersTest, AMissingOrZeroPriceKeepsWhatIsShownAndTheOldPriceNeedsBothPriceAndFlag) {
    const struct {
        std::optional<Price> cur;
        std::optional<Price> old;
        bool active;
        Price shownCur;
        bool oldShown;
    } cases[] = {
        {Price::Silver(0), Price::Silver(900), true, Price::Silver(700), true},
        {std::nullopt, Price::Silver(900), false, Price::Silver(700), false},
        {Price::Silver(650), std::nullopt, true, Price::Silver(650), false},
    };
    for (const auto& c : cases) {
        DiscountRenderer* discount = Discount();
        // Gives the widget a shown state to keep, 700 beside a visible 800; a new widget per case
        // stops one case from affecting the next.
        discount->SetupPrices(Price::Silver(700), Price::Silver(800), true);
        const engine::Color lineBefore = discount->crossedLine->color();
        discount->SetupPrices(c.cur, c.old, c.active);
        EXPECT_EQ(discount->curPrice->Price(), c.shownCur);
        EXPECT_EQ(discount->oldPrice->gameObject()->activeSelf(), c.oldShown);
        if (!c.oldShown) {
            EXPECT_EQ(discount->crossedLine->color(), lineBefore) << "a hidden old price leaves the line";
        }
    }
}

TEST_F(DiscountPriceRenderersTest, TheOldPriceStretchesItsLineToTheAmountAndKeepsItAfterALanguageChange) {
    OldPriceRenderer* old = OldPrice(true);
    old->SetOldPrice(Price::Gold(12500));
    EXPECT_EQ(old->OldPrice(), Price::Gold(12500));
    ASSERT_GE(old->OldPriceAmount().size(), 6u);
    // The label's text begins with a colour code, so the digits are compared from the end:
    // "12,500" is six characters.
    EXPECT_EQ(old->OldPriceAmount().substr(old->OldPriceAmount().size() - 6), "12,500");
    // The expected width comes from the bare digits. Measuring the whole text with its colour code
    // could count characters that are not drawn and make the line too long.
    const float textWidth = old->oldPriceAmount->GetEstimatedMeshBoundsForString("12,500").size().x;
    ASSERT_GT(textWidth, 0.0f);
    EXPECT_FLOAT_EQ(old->sprRedLine->dimensions.x, textWidth + OldPriceRenderer::kLineMargin);
    EXPECT_FLOAT_EQ(old->sprRedLine->dimensions.y, 4.0f);
    EXPECT_EQ(Opaque(old->sprRedLine->color()), Opaque(Price::Gold(1).MoneySpecificColor()));
    EXPECT_FLOAT_EQ(old->sprRedLine->color().a, 0.4f);
    EXPECT_EQ(Coins(*old), "gold");

    // The language change makes the widget measure its label again, this time from the text
    // already in it.
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange, nullptr);
    EXPECT_FLOAT_EQ(old->sprRedLine->dimensions.x, textWidth + OldPriceRenderer::kLineMargin)
        << "the colour code leading the label is no width";

    // Writing an amount directly also fits the line again, so "1" leaves it shorter than "12,500"
    // did.
    old->SetOldPriceAmount("1");
    EXPECT_LT(old->sprRedLine->dimensions.x, textWidth + OldPriceRenderer::kLineMargin);
    GameData::SetCurrentGame(Game::Polvane);
    // Takes no price: the currency is still the gold set above, and the current game decides
    // between its two sprites.
    old->SetCurrencySprite();
    EXPECT_EQ(Coins(*old), "gold_b");
}

TEST_F(DiscountPriceRenderersTest, WithoutALineTheOldPriceStillShowsAndHides) {
    OldPriceRenderer* old = OldPrice(false);
    old->SetOldPrice(Price::Silver(40));
    EXPECT_EQ(Coins(*old), "silver");
    // Line fitting is triggered here as well and has to pass over the missing line.
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange, nullptr);
    old->SetActive(false);
    // Visibility is switched on the wrapper object, not on the one that holds the widget.
    EXPECT_FALSE(old->wrapper->activeSelf());
    old->SetActive(true);
    EXPECT_TRUE(old->wrapper->activeSelf());
}

}  // namespace
