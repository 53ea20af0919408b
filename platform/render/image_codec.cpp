/*
 * Reads the size of PNG and JPEG images, decodes them to RGBA and encodes raw pixels to either
 * format, all in memory. The leading bytes choose the decoder: PNG goes through libpng's
 * simplified API, JPEG through libjpeg, whose errors become a false return by way of a long jump.
 * Callers see a failure as an empty optional or an empty vector. Raw pixels are tightly packed
 * rows, top row first.
 */
#include "platform/render/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine::image {

namespace {

bool IsPng(std::span<const std::uint8_t> data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> data) { return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8; }

// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct JpegError {
    // Has to stay the first member: libjpeg keeps a pointer to it, which JpegErrorExit casts back
    // to the whole struct to find the jump buffer.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
// Drops libjpeg's warnings, for instance about data that ends early; they do not stop the
// decoding, so such an image still counts as read.
void JpegSilent(j_common_ptr, int) {}

// Reads the header, and the pixels when `out` is given. Only plain data lives in this frame, so
// the jump out of libjpeg skips no destructor.
bool ReadJpeg(std::span<const std::uint8_t> data, Size& size, Picture* out) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegErrorExit;
    error.base.emit_message = JpegSilent;
    // The jump target must be set before libjpeg can raise an error. An error comes back here with
    // 1 and leaves as false.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    if (out != nullptr) {
        // Must follow the header, which resets the output format to its default, and precede the
        // start of decompression. The decoder then writes four bytes per pixel with alpha 255.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        out->width = size.width;
        out->height = size.height;
        out->rgba.resize(static_cast<std::size_t>(size.width) * size.height * 4);
        while (info.output_scanline < info.output_height) {
            // libjpeg advances output_scanline as it reads, so the row address follows it: at
            // width 100, row 3 starts at byte 1200.
            JSAMPROW row = out->rgba.data() + static_cast<std::size_t>(info.output_scanline) * size.width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

bool PixelsFit(int width, int height, int channels, std::span<const std::uint8_t> pixels) {
    // The length must match exactly, so padded rows are refused: 2 by 2 pixels in 3 channels need
    // 12 bytes. Casting the width first keeps the product out of int arithmetic.
    return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
           pixels.size() == static_cast<std::size_t>(width) * height * channels;
}

}  // namespace

std::optional<Size> ReadSize(std::span<const std::uint8_t> data) {
    if (IsPng(data)) {
        png_image png;
        std::memset(&png, 0, sizeof png);
        png.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0) return std::nullopt;
        const Size size{static_cast<int>(png.width), static_cast<int>(png.height)};
        // Only the header was read, so the reader's state has to be released here; in Decode a
        // successful finish releases it.
        png_image_free(&png);
        return size;
    }
    Size size;
    if (IsJpeg(data) && ReadJpeg(data, size, nullptr)) return size;
    return std::nullopt;
}

std::optional<Picture> Decode(std::span<const std::uint8_t> data) {
    Picture picture;
    if (IsPng(data)) {
        png_image png;
        std::memset(&png, 0, sizeof png);
        png.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0) return std::nullopt;
        // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on it: 10 by 10 pixels
        // take 400 bytes. libpng converts other stored layouts, such as palettes or grey, to this
        // one.
        png.format = PNG_FORMAT_RGBA;
        picture.width = static_cast<int>(png.width);
        picture.height = static_cast<int>(png.height);
        picture.rgba.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
            png_image_free(&png);
            return std::nullopt;
        }
        return picture;
    }
    Size size;
    if (IsJpeg(data) && ReadJpeg(data, size, &picture)) return picture;
    return std::nullopt;
}

std::vector<std::uint8_t> EncodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels) {
    if (!PixelsFit(width, height, channels, pixels)) return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t bytes = 0;
    // With no buffer this call only measures the output; the second call writes it and updates the
    // count, to which the vector is then trimmed.
    if (png_image_write_to_memory(&png, nullptr, &bytes, 0, pixels.data(), 0, nullptr) == 0) return {};
    std::vector<std::uint8_t> out(bytes);
    if (png_image_write_to_memory(&png, out.data(), &bytes, 0, pixels.data(), 0, nullptr) == 0) return {};
    out.resize(bytes);
    return out;
}

namespace {

// As ReadJpeg: plain data only in the frame that libjpeg may jump back to.
bool WriteJpeg(int width, int height, int channels, const std::uint8_t* pixels, int quality, unsigned char** buffer,
               unsigned long* length) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegErrorExit;
    error.base.emit_message = JpegSilent;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates one and replaces it as the output grows. The final
    // pointer and length reach the caller's variables when compression finishes, and the caller
    // frees the memory.
    jpeg_mem_dest(&info, buffer, length);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = channels;
    // Must be set before jpeg_set_defaults, which chooses the stored colour space from it. JPEG
    // has no alpha, so the fourth byte is dropped.
    info.in_color_space = channels == 4 ? JCS_EXT_RGBA : JCS_RGB;
    jpeg_set_defaults(&info);
    // libjpeg holds the quality within 1..100 itself, so 0 acts as 1 and 150 as 100.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The cast only satisfies libjpeg's non-const row type; the compressor reads the pixels
        // and does not change them.
        auto row = const_cast<JSAMPROW>(pixels + static_cast<std::size_t>(info.next_scanline) * width * channels);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(int width, int height, int channels, std::span<const std::uint8_t> pixels,
                                     int quality) {
    if (!PixelsFit(width, height, channels, pixels)) return {};
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    const bool written = WriteJpeg(width, height, channels, pixels.data(), quality, &buffer, &length);
    std::vector<std::uint8_t> out;
    if (written) out.assign(buffer, buffer + length);
    // The buffer came from libjpeg's malloc, so it takes free and not delete; a pointer that is
    // still null is accepted.
    std::free(buffer);
    return out;
}

}  // namespace engine::image
