// PNG through libpng's simplified interface, JPEG through libjpeg.
#include "platform/image/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

using Pixels = ImageCodec::Pixels;

// Always returns false, so a decoder can store the reason and leave in one statement; a caller
// that passed no error string loses only the text.
bool fail(std::string* error, const std::string& reason)
{
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

bool decodePng(std::string_view bytes, Pixels& pixels, std::string* error)
{
    png_image image;
    // libpng's simplified interface expects a zeroed structure with the version filled in before
    // the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return fail(error, std::string("broken PNG: ") + image.message);
    }
    // Only the header has been read here. Checking now bounds the buffer below to 4096 * 4096 * 4
    // = 67,108,864 bytes.
    if (image.width == 0 || image.height == 0 || image.width > ImageCodec::kMaxSide || image.height > ImageCodec::kMaxSide) {
        // Leaving before png_image_finish_read means the read state must be released by hand; the
        // library releases it itself when one of its read calls fails.
        png_image_free(&image);
        return fail(error, "PNG size beyond the limits");
    }
    // Must precede PNG_IMAGE_SIZE, which computes from the format: a 3 by 2 image in RGBA needs 3
    // * 4 * 2 = 24 bytes. libpng converts other colour types to this one while reading.
    image.format = PNG_FORMAT_RGBA;
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) == 0) {
        return fail(error, std::string("broken PNG: ") + image.message);
    }
    return true;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, which
// onJpegError casts to the whole structure.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit doesn't return to it. The message is formatted before the jump,
// because the branch after setjmp in decodeJpeg reads it.
void onJpegError(j_common_ptr info)
{
    auto* failure = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

// Stands in for the default handler, which prints to stderr.
void ignoreJpegMessage(j_common_ptr /*info*/) {}

// No object with a destructor lives between the jump target and the library's calls but the
// pixel buffer, which belongs to the caller's frame.
bool decodeJpeg(std::string_view bytes, Pixels& pixels, std::string* error)
{
    jpeg_decompress_struct info;
    JpegError failure;
    // Fills in all the default handlers, so the two replacements have to come after it.
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.manager.output_message = ignoreJpegMessage;
    std::vector<unsigned char>& rgba = pixels.rgba;
    // The jump target is set before the first call that can raise an error. Every later libjpeg
    // error lands in this branch, which frees the decoder and returns the stored message.
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return fail(error, std::string("broken JPEG: ") + failure.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return fail(error, "broken JPEG header");
    }
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > ImageCodec::kMaxSide
        || info.image_height > ImageCodec::kMaxSide) {
        jpeg_destroy_decompress(&info);
        return fail(error, "JPEG size beyond the limits");
    }
    // jpeg_read_header picks a default output format, so this choice must come after it and before
    // jpeg_start_decompress. The RGBA layout is a libjpeg-turbo extension; JPEG has no
    // transparency, so alpha comes out opaque.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    pixels.width = info.output_width;
    pixels.height = info.output_height;
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    rgba.assign(stride * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        // The library advances output_scanline with each row read, which moves the target along:
        // at width 100 the stride is 400, and row 2 starts at byte 800.
        JSAMPROW row = rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<std::string> encodePng(const Pixels& pixels, std::string* error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call only finds out how much memory the encoded file needs; the
    // second call writes it.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.rgba.data(), 0, nullptr) == 0) {
        fail(error, std::string("PNG encoding failed: ") + image.message);
        return std::nullopt;
    }
    std::string encoded(size, '\0');
    if (png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.rgba.data(), 0, nullptr) == 0) {
        fail(error, std::string("PNG encoding failed: ") + image.message);
        return std::nullopt;
    }
    // The second call sets size to the bytes actually written, so the string ends exactly where
    // the PNG does.
    encoded.resize(size);
    return encoded;
}

} // namespace

std::optional<ImageCodec::Pixels> ImageCodec::decode(std::string_view bytes, Formats formats, std::string* error)
{
    // Checked before any parsing; an input of exactly 16,777,216 bytes still passes.
    if (bytes.size() > kMaxInputBytes) {
        fail(error, "image file too large");
        return std::nullopt;
    }
    static constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Pixels pixels;
    bool decoded = false;
    // The length test guards the memcmp against inputs shorter than the eight signature bytes.
    // JPEG bytes under Formats::Png match neither branch and end as "not a PNG".
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
        decoded = decodePng(bytes, pixels, error);
    } else if (formats == Formats::PngOrJpeg && bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF) {
        decoded = decodeJpeg(bytes, pixels, error);
    } else {
        fail(error, formats == Formats::Png ? "not a PNG" : "neither PNG nor JPEG");
    }
    // A decoder that failed midway may have set the size or some rows already; those pixels are
    // dropped here.
    if (!decoded) {
        return std::nullopt;
    }
    return pixels;
}

// Only width, height and RGBA values pass from decode to encodePng, so text or other metadata in
// the source isn't carried over. The error string holds the reason from whichever step failed.
std::optional<std::string> ImageCodec::reencodeAsPng(std::string_view bytes, std::string* error)
{
    const std::optional<Pixels> pixels = decode(bytes, Formats::PngOrJpeg, error);
    if (!pixels) {
        return std::nullopt;
    }
    return encodePng(*pixels, error);
}

} // namespace engine
