/*
 * Checks the form encoding in both directions, the layout of a whole form body and the decoding of
 * malformed escapes.
 */
#include "platform/web/www_form.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    const char* text;
    const char* encoded;
};

class FormEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(FormEncodeTest, EncodesAndDecodesBack) {
    EXPECT_EQ(web::WWWForm::Encode(GetParam().text), GetParam().encoded);
    EXPECT_EQ(web::WWWForm::Decode(GetParam().encoded), GetParam().text);
}

// Escaping works on bytes: the two UTF-8 bytes D0 AF become two escapes. A space turns into a
// plus, so a real plus must become %2B to survive decoding.
INSTANTIATE_TEST_SUITE_P(Texts, FormEncodeTest,
                         ::testing::Values(EncodeCase{"AZaz09*-._", "AZaz09*-._"}, EncodeCase{"a b", "a+b"},
                                           EncodeCase{"a+b=c&d", "a%2Bb%3Dc%26d"}, EncodeCase{"~/%", "%7E%2F%25"},
                                           EncodeCase{"\xD0\xAF", "%D0%AF"}, EncodeCase{"", ""}));

TEST(FormTest, BodyKeepsInsertionOrderAndRepeatedNames) {
    web::WWWForm form;
    form.AddField("events[]", "a b");
    form.AddField("x", "");
    form.AddField("events[]", "c");
    EXPECT_EQ(form.Data(), "events%5B%5D=a+b&x=&events%5B%5D=c");
}

TEST(FormTest, BrokenEscapesStayAsTheyAre) {
    EXPECT_EQ(web::WWWForm::Decode("100%"), "100%");
    // An escape needs two hex digits; "zz" has none and "%4" ends after one.
    EXPECT_EQ(web::WWWForm::Decode("%zz%4"), "%zz%4");
}

}  // namespace
