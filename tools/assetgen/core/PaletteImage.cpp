/*
 * Turns an RGBA picture into a PNG with at most 256 colours, or gives nothing when that would
 * change the picture too much. The picture is quantized and mapped to palette indices, then
 * expanded again and compared with the input. Only a result within the caller's limits is encoded,
 * into a string in memory.
 */
#include "core/PaletteImage.hpp"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace assetgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Expects one index byte per pixel, w * h in all, each below palette.count.
std::optional<std::string> writeIndexed(const std::vector<std::uint8_t>& indices, const liq_palette& palette, int w, int h) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    std::string out;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, 256> colours{};
    std::array<png_byte, 256> alphas{};
    // Transparency entries may stop early, since PNG treats palette entries past the end of the
    // list as opaque. Alphas 0, 128, 255, 255 give 1 here, so two entries are written; a fully
    // opaque palette leaves -1 and writes none.
    int lastTranslucent = -1;
    for (unsigned i = 0; i < palette.count; ++i) {
        colours[i] = {palette.entries[i].r, palette.entries[i].g, palette.entries[i].b};
        alphas[i] = palette.entries[i].a;
        if (alphas[i] != 255) lastTranslucent = int(i);
    }
    png_set_PLTE(png, info, colours.data(), int(palette.count));
    if (lastTranslucent >= 0) png_set_tRNS(png, info, alphas.data(), lastTranslucent + 1, nullptr);
    png_write_info(png, info);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[std::size_t(y)] = const_cast<png_bytep>(indices.data() + std::size_t(y) * std::size_t(w));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

// Measures how far two RGBA buffers differ, as the mean error per pixel and the error that 99.9%
// of the pixels stay within. Only the pixels both buffers have are compared; with none, the
// default result comes back and the division by n is avoided.
PictureDifference difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    PictureDifference d;
    const std::size_t n = std::min(a.size(), b.size()) / 4;
    if (n == 0) return d;
    std::array<std::size_t, 256> histogram{};
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &a[i * 4];
        const std::uint8_t* q = &b[i * 4];
        int worst = std::abs(int(p[3]) - int(q[3]));
        // Colours are weighted by their alpha, so a colour change under full transparency counts
        // as 0. For opaque pixels, 200 against 190 gives (51000 - 48450) / 255 = 10. The result
        // cannot pass 255, which keeps it inside the histogram.
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(p[c]) * int(p[3]) - int(q[c]) * int(q[3])) / 255);
        sum += worst;
        ++histogram[std::size_t(worst)];
    }
    d.mean = sum / double(n);
    std::size_t seen = 0;
    for (int e = 0; e < 256; ++e) {
        seen += histogram[std::size_t(e)];
        // Walks up from error 0 until enough pixels are covered. Of 10000 pixels, with 9985 at
        // error 0 and 10 at error 3, the count reaches 9995 at 3, so nearlyAll is 3 and the last 5
        // pixels do not affect it.
        if (double(seen) >= 0.999 * double(n)) {
            d.nearlyAll = e;
            break;
        }
    }
    return d;
}

// rgba must hold w * h * 4 bytes, and stay unchanged during the call because the quantizer reads
// from it directly. The smart pointers free the library's objects on every return path.
std::optional<std::string> palettePng(const std::vector<std::uint8_t>& rgba, int w, int h, PaletteLimits limits) {
    const auto dropAttr = [](liq_attr* a) { liq_attr_destroy(a); };
    const auto dropImage = [](liq_image* i) { liq_image_destroy(i); };
    const auto dropResult = [](liq_result* r) { liq_result_destroy(r); };
    std::unique_ptr<liq_attr, decltype(dropAttr)> attr(liq_attr_create(), dropAttr);
    if (!attr) return std::nullopt;
    liq_set_quality(attr.get(), 70, 100);
    liq_set_speed(attr.get(), 4);
    std::unique_ptr<liq_image, decltype(dropImage)> image(liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0), dropImage);
    if (!image) return std::nullopt;
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return std::nullopt;  // the quality cannot be met
    std::unique_ptr<liq_result, decltype(dropResult)> result(raw, dropResult);
    // No dithering: flat areas stay flat instead of getting a speckle of neighbouring palette
    // colours.
    liq_set_dithering_level(result.get(), 0.0f);
    std::vector<std::uint8_t> indices(std::size_t(w) * std::size_t(h));
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK) return std::nullopt;
    // Fetched after the remapping, which can still adjust the palette. The palette belongs to
    // result and must not be used once that is gone.
    const liq_palette& palette = *liq_get_palette(result.get());

    // Judged against the full-colour picture before it is kept.
    std::vector<std::uint8_t> back(rgba.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const liq_color& c = palette.entries[indices[i]];
        back[i * 4] = c.r, back[i * 4 + 1] = c.g, back[i * 4 + 2] = c.b, back[i * 4 + 3] = c.a;
    }
    const PictureDifference d = difference(rgba, back);
    // Either limit alone rejects the picture: the mean catches a slight shift everywhere, the
    // other a strong error in a small part that the mean would hide.
    if (d.mean > limits.meanError || d.nearlyAll > limits.nearlyAllError) return std::nullopt;
    return writeIndexed(indices, palette, w, h);
}

} // namespace assetgen
