// The notices' records as parsed from the profile, and the picture header reader: enumeration
// names in any case with the first member for anything else, the delivery cap, and PNG and JPEG
// headers cut at every offset.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/hangar/pages/notification_models.h"
#include "src/hangar/pages/picture_size.h"
#include "tests/testing/engine_fixture.h"

namespace {

namespace Models = Kroval::Notifications::Models;

// Copies by length, so the zero bytes inside the headers survive. The constants are built with an
// explicit size for the same reason.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Signature, IHDR length 13, "IHDR", width 640, height 200, then the rest of the chunk.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x80\0\0\0\xc8\x08\x06\0\0\0", 29);
// SOI, APP0 of 16 bytes, SOF0 of 17 bytes: precision 8, height 240, width 320.
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20) +
                          std::string("\xFF\xC0\0\x11\x08\0\xF0\x01\x40\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 19);

TEST(PictureSizeTest, ReadsPngAndJpegHeadersAndRefusesEverythingElse) {
    EXPECT_EQ(ReadPictureSize(Bytes(kPng)), (PictureSize{640, 200}));
    EXPECT_EQ(ReadPictureSize(Bytes(kJpeg)), (PictureSize{320, 240}));
    // The size is complete only at byte 24: 8 of signature, 4 of length, 4 of chunk type, 4 of
    // width and 4 of height. Every shorter cut must be refused without reading past its end.
    for (std::size_t cut = 0; cut < 24; ++cut) EXPECT_FALSE(ReadPictureSize(Bytes(kPng.substr(0, cut)))) << cut;
    // Here the limit is 29: 2 bytes of SOI, 18 of APP0 with its marker, then marker, length,
    // precision, height and width of SOF0, which take 9.
    for (std::size_t cut = 0; cut < 29; ++cut) EXPECT_FALSE(ReadPictureSize(Bytes(kJpeg.substr(0, cut)))) << cut;
    std::string empty = kPng;
    // Width is the big-endian number in bytes 16 to 19, and 0x0280 is 640. The first two are zero
    // already, so clearing 18 and 19 makes it 0 while the height stays 200.
    empty[19] = '\0';
    empty[18] = '\0';
    EXPECT_FALSE(ReadPictureSize(Bytes(empty))) << "a zero width";
    EXPECT_FALSE(ReadPictureSize(Bytes("<html>not found</html>")));
    // The segment claims 65535 bytes in a body of six, so skipping it by its length would lead far
    // outside the data.
    EXPECT_FALSE(ReadPictureSize(Bytes(std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6)))) << "a segment longer than the body";
}

class NotificationModelsTest : public kr_test::EngineTest {};

TEST_F(NotificationModelsTest, EnumerationsMatchAnyCaseAndFallBackToTheFirstMember) {
    // The names are in mixed case on purpose, and some values are of the wrong kind or unknown.
    // Four button entries go in and three come out.
    const Json list = Json::parse(R"([{"id": 4, "buttons": [
        {"button": "aCQUIRE", "action": {"type": "page", "location": "BANK", "tab": "silver", "value": "x"}},
        {"button": 3, "action": {"type": "Page", "location": "Shop", "tab": "decal", "value": "12"}},
        {"button": "Close", "action": {"type": "Nothing", "location": "Bank"}},
        {"button": "Unknown"}]}])");
    const Models::NotificationsModel model = Models::NotificationsModel::FromJson(list);
    ASSERT_EQ(model.notifications.size(), 1u);
    const Models::Notification& notice = *model.notifications[0];
    EXPECT_FALSE(notice.header.has_value());
    EXPECT_TRUE(notice.loaded == false && !notice.imageUri);
    ASSERT_TRUE(notice.buttons);
    // The number and the unknown name both read as OK: the later of the two wins its place.
    ASSERT_EQ(notice.buttons->size(), 3u);
    const Models::ActionButton& acquire = (*notice.buttons)[0];
    EXPECT_EQ(acquire.button, Models::Button::Acquire);
    ASSERT_TRUE(acquire.action.bankTabAction);
    // "BANK" and "silver" match regardless of case. The location picks which tab action is filled,
    // so the shop one stays empty.
    EXPECT_EQ(acquire.action.bankTabAction->tab, Models::BankTab::Silver);
    EXPECT_FALSE(acquire.action.shopTabAction);
    const Models::ActionButton& ok = (*notice.buttons)[1];
    EXPECT_EQ(ok.button, Models::Button::OK);
    EXPECT_EQ(ok.action.type, Models::Type::URL) << "the later OK button, which has no action";
    const Models::ActionButton& close = (*notice.buttons)[2];
    EXPECT_EQ(close.action.type, Models::Type::URL) << "an unknown type reads as URL, so no page is read";
    EXPECT_FALSE(close.action.bankTabAction);
}

TEST_F(NotificationModelsTest, PictureAddressesAndTheDeliveryCap) {
    struct Case {
        const char* uri;
        bool kept;
    };
    // An address is kept when it is http or https in any case, has a host and contains no space. A
    // refused address only leaves imageUri empty, and the notice itself is still made.
    for (const Case& c : std::vector<Case>{{"https://host/a.png", true}, {"HTTP://host:80/a.png?x=1", true},
                                           {"file:///etc/passwd", false}, {"ftp://host/a.png", false},
                                           {"/relative/a.png", false}, {"http:///nohost", false},
                                           {"http://host/a b.png", false}, {"", false}}) {
        const auto notice = Models::Notification::FromJson(Json{{"id", 1}, {"imageUri", c.uri}});
        EXPECT_EQ(notice->imageUri.has_value(), c.kept) << c.uri;
    }
    Json many = Json::array();
    // Sixty notices with different ids are more than the cap allows, so the list is cut by number
    // and not because of duplicates.
    for (int id = 0; id < 60; ++id) many.push_back({{"id", id}});
    EXPECT_EQ(Models::NotificationsModel::FromJson(many).notifications.size(), Models::NotificationsModel::kMaxNotifications);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "the rest are dropped"));
}

}  // namespace
