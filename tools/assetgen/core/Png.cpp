/*
 * Turns a draw function into PNG bytes held in a string. renderPng first has cairo encode the
 * finished surface, then, unless full colour is asked for, converts the same pixels to straight
 * RGBA and tries a palette version of them. The palette bytes replace cairo's only when strictly
 * smaller. Cairo status errors become std::runtime_error.
 */
#include "core/Png.hpp"

#include "core/PaletteImage.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <stdexcept>

namespace assetgen {

namespace {
// Cairo may hand over one picture in several chunks, so each is appended; closure is the string
// that surfaceToPng passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::string surfaceToPng(cairo_surface_t* surface) {
    std::string bytes;
    cairo_surface_flush(surface);
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("PNG: ") + cairo_status_to_string(status));
    return bytes;
}

namespace {

// cairo's pixels (premultiplied ARGB in native words) as straight RGBA, rows from the top.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows lie stride bytes apart, which may be more than w * 4, while the output is packed
        // without gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* o = &out[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // Undoes the premultiplication, with a / 2 added to round to nearest: c = 64 at a =
            // 128 gives (16320 + 64) / 128 = 128. Zero alpha would divide by zero, so it gives 0.
            auto un = [a](unsigned c) { return std::uint8_t(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a)); };
            o[0] = un((p >> 16) & 0xff);
            o[1] = un((p >> 8) & 0xff);
            o[2] = un(p & 0xff);
            o[3] = std::uint8_t(a);
        }
    }
    return out;
}

} // namespace

std::string renderPng(int w, int h, const DrawFn& draw, bool fullColour) {
    if (w <= 0 || h <= 0) throw std::runtime_error("picture size must be positive");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr, w, h);
    // Cairo keeps the first error in the context, so one check after drawing covers every call,
    // but it must be read before cairo_destroy.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(std::string("drawing: ") + cairo_status_to_string(status));
    }
    std::string bytes;
    // The surface is a C object with no destructor, so an exception from encoding must release it
    // before passing on.
    try {
        bytes = surfaceToPng(surface);
        // The palette version where it looks the same and is smaller.
        if (!fullColour)
            if (std::optional<std::string> small = palettePng(straightRgba(surface), w, h); small && small->size() < bytes.size())
                bytes = std::move(*small);
    } catch (...) {
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace assetgen
