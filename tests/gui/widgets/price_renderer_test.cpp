/*
 * Checks how a price is drawn: a coin sprite by currency and game, and an amount whose colour is a
 * code inside the text. The fixture builds a renderer of either type with a silver coin and an
 * empty amount. A test sets a price and reads sprite and text at once; after a change of game,
 * UpdateElements has to be called to draw the same price again.
 */
#include "src/gui/widgets/price_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

class PriceRendererTest : public kr_test::EngineTest {
protected:
    template <class Renderer>
    Renderer* Make() {
        engine::GameObject* object = engine::GameObject::Create("Price");
        auto* made = object->AddComponent<Renderer>();
        made->sprCoins = engine::GameObject::Create("Coins")->AddComponent<ui::Sprite>();
        // Starting on silver makes a switch to gold visible, and shows that a missing price leaves
        // the sprite alone.
        made->sprCoins->SetSprite(atlas, "silver");
        made->amount = engine::GameObject::Create("Amount")->AddComponent<ui::TextMesh>();
        return made;
    }
    std::shared_ptr<ui::SpriteCollection> atlas = [] {
        auto made = std::make_shared<ui::SpriteCollection>();
        made->Add("silver", {10, 10, 0});
        made->Add("gold", {10, 10, 0});
        made->Add("gold_b", {10, 10, 0});
        return made;
    }();
};

TEST_F(PriceRendererTest, GoldInACommaCultureShowsItsSpriteAndColouredDigits) {
    // The comma in "12,500" comes from this culture.
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->cultureInfo = engine::Culture::Create("en-US");
    auto* renderer = Make<PriceRenderer>();
    renderer->amount->SetColor({1, 1, 1, 0.5f});
    renderer->SetPrice(ProfileInfo::Price::Gold(12500));
    EXPECT_EQ(renderer->sprCoins->CurrentSprite()->name, "gold");
    const std::string& text = renderer->amount->text();
    EXPECT_EQ(text.substr(0, 2), "^C");  // the gold colour's code leads
    // The colour code takes the first ten characters, "^C" and eight more; the digits follow.
    EXPECT_EQ(text.substr(10), "12,500");
    // The colour is carried by the text, so the mesh keeps its own colour and its half alpha.
    EXPECT_EQ(renderer->amount->color(), engine::Color(1, 1, 1, 0.5f));
    renderer->UpdateElements();
    // The text is built anew from the price; adding to the present text would put a second code in
    // front.
    EXPECT_EQ(renderer->amount->text(), text);  // a redraw does not grow the text

    GameData::SetCurrentGame(Game::Polvane);
    renderer->UpdateElements();
    EXPECT_EQ(renderer->sprCoins->CurrentSprite()->name, "gold_b");
}

TEST_F(PriceRendererTest, WithoutAPriceNothingIsDrawn) {
    auto* renderer = Make<PriceRenderer>();
    renderer->amount->SetText("old");
    // An empty price leaves the drawn amount and sprite as they were instead of clearing them.
    renderer->SetPrice(std::nullopt);
    EXPECT_EQ(renderer->amount->text(), "old");
    EXPECT_EQ(renderer->sprCoins->CurrentSprite()->name, "silver");
}

TEST_F(PriceRendererTest, TheExtendedRendererShowsTheCurrencysOwnSprites) {
    auto* renderer = Make<PriceRendererEx>();
    ui::Sprite* goldMark = engine::GameObject::Create("GoldMark")->AddComponent<ui::Sprite>();
    ui::Sprite* silverMark = engine::GameObject::Create("SilverMark")->AddComponent<ui::Sprite>();
    // The null entry has to be passed over when the gold marks are switched.
    renderer->goldSprites = {goldMark, nullptr};
    renderer->silverSprites = {silverMark};
    renderer->SetPrice(ProfileInfo::Price::Silver(300));
    EXPECT_FALSE(goldMark->gameObject()->activeSelf());
    EXPECT_TRUE(silverMark->gameObject()->activeSelf());
    // 300 has no thousands to group, so the check needs no culture.
    EXPECT_EQ(renderer->amount->text().substr(10), "300");
    renderer->SetPrice(ProfileInfo::Price::Gold(2));
    EXPECT_TRUE(goldMark->gameObject()->activeSelf());
    EXPECT_FALSE(silverMark->gameObject()->activeSelf());
    // Besides switching the marks, the extended type still picks the coin sprite as the plain one
    // does.
    EXPECT_EQ(renderer->sprCoins->CurrentSprite()->name, "gold");
}

}  // namespace
