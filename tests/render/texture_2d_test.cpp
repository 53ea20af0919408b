/*
 * Checks textures in memory: encoding to PNG and JPEG and loading back, scaling, and copying one
 * texture into another. Pixel (0, 0) is the bottom left corner throughout. Most tests use one
 * generated picture whose halves and bottom row differ in colour, so that a flip or a shift shows
 * up as a wrong pixel. Calls that cannot succeed return false, and a failed load must leave the
 * texture untouched.
 */
#include "platform/render/texture_2d.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/image_codec.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

// Left half red, right half blue; the bottom row green.
Texture2D Sample(int width, int height) {
    Texture2D texture(width, height, TextureFormat::RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The row test comes first, so green covers the full width of row 0. Only the right
            // half has an alpha below 255, which shows whether a step keeps alpha.
            texture.SetPixel(x, y, y == 0 ? Color32(0, 255, 0, 255) : x < width / 2 ? Color32(255, 0, 0, 255)
                                                                                      : Color32(0, 0, 255, 128));
        }
    }
    return texture;
}

// PNG loses nothing, so pixels are compared exactly. Its rows run from the top while y counts from
// the bottom; turning them over on one side only would move the green row.
TEST(Texture2DTest, APngRoundTripKeepsEveryPixelAndTheBottomRowStaysAtTheBottom) {
    const Texture2D original = Sample(6, 4);
    const std::vector<uint8_t> png = original.EncodeToPNG();
    const auto size = engine::image::ReadSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 6);
    EXPECT_EQ(size->height, 4);

    // Starts at another size to show that loading takes the size from the picture.
    Texture2D loaded(2, 2, TextureFormat::RGBA32);
    ASSERT_TRUE(loaded.LoadImage(png));
    // ASSERT, because the loop below would otherwise read outside a texture of the wrong size.
    ASSERT_EQ(loaded.width, 6);
    ASSERT_EQ(loaded.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(loaded.GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(Texture2DTest, AJpegRoundTripKeepsTheColoursClose) {
    Texture2D original(16, 16, TextureFormat::RGB24);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) original.SetPixel(x, y, y < 8 ? Color32(200, 40, 40, 255) : Color32(40, 40, 200, 255));
    }
    const std::vector<uint8_t> jpeg = original.EncodeToJPG();
    ASSERT_FALSE(jpeg.empty());
    // A JPEG stream begins with a marker, whose first byte is 0xFF.
    EXPECT_EQ(jpeg[0], 0xFF);
    Texture2D loaded(2, 2, TextureFormat::RGB24);
    ASSERT_TRUE(loaded.LoadImage(jpeg));
    EXPECT_EQ(loaded.format(), TextureFormat::RGB24);
    // Rows 2 and 13 lie well away from the colour edge between rows 7 and 8, where lossy coding
    // blurs most; even there a channel may be off by up to 12.
    const Color32 bottom = loaded.GetPixel(3, 2);
    const Color32 top = loaded.GetPixel(3, 13);
    EXPECT_NEAR(bottom.r, 200, 12);
    EXPECT_NEAR(bottom.b, 40, 12);
    EXPECT_NEAR(top.b, 200, 12);
}

TEST(Texture2DTest, DataThatIsNoWholePictureLeavesTheTextureAsItWas) {
    const std::vector<uint8_t> png = Sample(4, 4).EncodeToPNG();
    const std::vector<uint8_t> jpeg = Sample(4, 4).EncodeToJPG();
    // No data, plain text, a PNG cut in half and a JPEG cut after 20 bytes: the last two begin
    // correctly and fail only later, when part of the work may be done.
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Texture2D texture(2, 2, TextureFormat::RGBA32);
        // A marked pixel shows whether a failed load wrote anything.
        texture.SetPixel(1, 1, Color32(9, 9, 9, 9));
        EXPECT_FALSE(texture.LoadImage(cases[i])) << i;
        EXPECT_EQ(texture.width, 2) << i;
        EXPECT_EQ(texture.GetPixel(1, 1), Color32(9, 9, 9, 9)) << i;
    }
}

TEST(Texture2DTest, ResizeScalesThePictureAndRefusesWhatCannotBeScaled) {
    Texture2D texture = Sample(100, 80);
    ASSERT_TRUE(texture.Resize(50, 50));
    EXPECT_EQ(texture.width, 50);
    EXPECT_EQ(texture.height, 50);
    EXPECT_EQ(texture.pixels().size(), 50u * 50u * 4u);
    // The probes stay clear of the seam at x = 25 and of the green row, where scaling may mix
    // colours. (5, 25) comes from around (10, 40) in the source, which is red.
    EXPECT_EQ(texture.GetPixel(5, 25), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel(45, 25), Color32(0, 0, 255, 128));

    EXPECT_FALSE(texture.Resize(0, 50));
    EXPECT_FALSE(Texture2D().Resize(50, 50));
}

TEST(Texture2DTest, SetPixelsWritesTheBlockAtItsCornerConvertingTheFormat) {
    Texture2D atlas(10, 10, TextureFormat::RGB24);
    const Texture2D block = Sample(4, 2);
    // The block just fits: 6 + 4 = 10 and 8 + 2 = 10. Its pixel (3, 1) lands on (9, 9). One column
    // further, 7 + 4 = 11, is refused.
    ASSERT_TRUE(atlas.SetPixels(6, 8, block));
    EXPECT_EQ(atlas.GetPixel(6, 8), Color32(0, 255, 0, 255));
    EXPECT_EQ(atlas.GetPixel(9, 9), Color32(0, 0, 255, 255));  // no alpha in the atlas
    EXPECT_EQ(atlas.GetPixel(5, 8), Color32(0, 0, 0, 255));
    EXPECT_FALSE(atlas.SetPixels(7, 8, block));
    EXPECT_FALSE(atlas.SetPixels(-1, 0, block));
}

}  // namespace
