// Tests of decoding downloaded PNG and JPEG images and writing them as PNG.
#include "platform/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// Makes small PNG and JPEG images in memory, passes them through the codec and checks the size,
// the pixels or the error that comes back. The images are built, and the resulting PNG is
// measured, with libpng and libjpeg directly, so the codec is not checked against itself. Broken,
// foreign or oversized input has to give no image and a text saying why.
std::string pngOf(unsigned width, unsigned height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    const std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 128);
    // Without a buffer, the first write only reports the size needed. The second fills the buffer
    // and sets the size to the bytes really written, to which the string is then cut.
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

// Every pixel has the same colour. JPEG is lossy, so the tests compare only the size of such an
// image, never its pixels.
std::string jpegOf(unsigned width, unsigned height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error manager has to be in place before the compressor is created, since creating it can
    // already report errors.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // libjpeg allocates this buffer and leaves it to the caller. Pointer and size are final only
    // after jpeg_finish_compress, so the bytes are copied after that and the buffer is freed last.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3, 200);
    // The library advances next_scanline with each row written, so the one row is sent once per
    // line of the image.
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The width and height of a PNG, read back through libpng.
std::pair<unsigned, unsigned> sizeOf(const std::string& png)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // An unreadable PNG gives 0 by 0, which matches no size expected here, so the comparison
    // fails.
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        return {0, 0};
    }
    const std::pair<unsigned, unsigned> size{image.width, image.height};
    // Only the header was read, so libpng's state has to be released by hand.
    png_image_free(&image);
    return size;
}

TEST(ImageCodecTest, PngAndJpegBecomePngOfTheSameSize)
{
    const auto fromPng = ImageCodec::reencodeAsPng(pngOf(3, 2));
    ASSERT_TRUE(fromPng.has_value());
    EXPECT_EQ(sizeOf(*fromPng), std::make_pair(3U, 2U));
    const auto fromJpeg = ImageCodec::reencodeAsPng(jpegOf(5, 4));
    ASSERT_TRUE(fromJpeg.has_value());
    EXPECT_EQ(sizeOf(*fromJpeg), std::make_pair(5U, 4U));
}

TEST(ImageCodecTest, BrokenTruncatedForeignAndOversizedImagesAreRefused)
{
    const std::string png = pngOf(3, 2);
    const std::string jpeg = jpegOf(8, 8);
    struct Row {
        const char* name;
        std::string bytes;
    };
    // The shortened PNGs keep their signature, so recognising the format is not enough to pass.
    // The last row is a complete PNG, one pixel wider than kMaxSide, and is refused for its size
    // alone.
    const Row rows[] = {
        {"empty", ""},
        {"text", "<html>not an image</html>"},
        {"gif", "GIF89a\x01\x00\x01\x00"},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"png signature only", png.substr(0, 8)},
        {"truncated jpeg", jpeg.substr(0, 20)},
        {"png too wide", pngOf(ImageCodec::kMaxSide + 1, 1)},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(ImageCodec::reencodeAsPng(row.bytes, &error).has_value()) << row.name;
        EXPECT_FALSE(error.empty()) << row.name;
    }
}

TEST(ImageCodecTest, PngOnlyDecodingTakesPngAndRefusesJpeg)
{
    const std::optional<ImageCodec::Pixels> pixels = ImageCodec::decode(pngOf(3, 2), ImageCodec::Formats::Png);
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(pixels->width, 3U);
    EXPECT_EQ(pixels->height, 2U);
    // 3 * 2 pixels of four bytes make 24, without padding between rows. The colours come back as
    // 128, so they are not multiplied by the alpha.
    EXPECT_EQ(pixels->rgba, std::vector<unsigned char>(3 * 2 * 4, 128));
    std::string error;
    // This JPEG is intact and is refused only because the caller allows nothing but PNG.
    EXPECT_FALSE(ImageCodec::decode(jpegOf(8, 8), ImageCodec::Formats::Png, &error).has_value());
    EXPECT_EQ(error, "not a PNG");
}

} // namespace
} // namespace engine
