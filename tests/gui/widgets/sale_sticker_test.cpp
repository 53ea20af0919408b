/*
 * Checks the shop sticker's text and visibility: a format string with numbered places is filled
 * from integers and written to the label, and problems end in the error log instead of a text.
 * Make names the object btnShop because the log messages quote that name.
 */
#include "src/gui/widgets/sale_sticker.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SaleStickerTest : public kr_test::EngineTest {
protected:
    SaleSticker& Make(bool withLabel) {
        auto* made = engine::GameObject::Create("btnShop")->AddComponent<SaleSticker>();
        made->sprSaleSticker = engine::GameObject::Create("Sticker");
        if (withLabel) made->lblSaleText = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
        return *made;
    }
};

TEST_F(SaleStickerTest, TheLabelReadsTheFormatStringWithItsLineBreaksAndArguments) {
    SaleSticker& sticker = Make(true);
    // The literal holds a backslash and the letter n, two characters. Setting the text turns them
    // into one real line break and stores the converted format back in the field.
    sticker.formatString = "SALE\\n-{0}%";
    const std::array<std::int32_t, 1> discount{30};
    sticker.SetTextWithFormatString(discount);
    EXPECT_EQ(sticker.lblSaleText->text(), "SALE\n-30%");
    EXPECT_EQ(sticker.formatString, "SALE\n-{0}%") << "the line break is kept";
}

TEST_F(SaleStickerTest, AFormatThatDoesNotFitOrAMissingLabelLogsAndShowsNothing) {
    SaleSticker& sticker = Make(true);
    // Place 1 asks for a second argument, but one is given, so formatting fails and yields an
    // empty text.
    sticker.formatString = "-{1}%";
    const std::array<std::int32_t, 1> discount{30};
    EXPECT_EQ(sticker.GetTextWithFormatString(discount), "");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "GetTextWithFormatString Error btnShop! Error "));

    SaleSticker& bare = Make(false);
    // This format does fit, so the error that follows comes from the null label alone.
    bare.formatString = "-{0}%";
    bare.SetTextWithFormatString(discount);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lblSaleText is not defined on object btnShop"));
}

TEST_F(SaleStickerTest, SetActiveShowsAndHidesTheStickersObject) {
    SaleSticker& sticker = Make(false);
    sticker.SetActive(false);
    EXPECT_FALSE(sticker.sprSaleSticker->activeSelf());
    sticker.SetActive(true);
    EXPECT_TRUE(sticker.sprSaleSticker->activeSelf());
}

}  // namespace
