// Text for the web build, which has no SDL_ttf: TrueType fonts rasterised by stb_truetype
// (Debian's libstb-dev), one point a pixel, laid out the way the desktop lays them out:
// the line image is as tall as the font (ascender to descender), glyphs sit on the
// baseline at the ascender, advances and kerning at sub-pixel positions.

#include "ui/FontFace.hpp"

#include "io/Utf8.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine::ui::font {
namespace {

// The code point of the well-formed sequence of `len` bytes at s[i].
std::uint32_t codePoint(const std::string& s, std::size_t i, std::size_t len) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The first byte gives its low bits and each following byte adds six. For C3 A9, 3 shifted by
    // six is 192, and adding 41 gives 233, which is U+00E9.
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    return cp;
}

// Owns the bytes of the font file for its whole life, because stb_truetype copies nothing and
// reads glyph data from them at each call.
class StbFace final : public Face {
public:
    StbFace(std::vector<unsigned char> file, const stbtt_fontinfo& info, int points)
        : file_(std::move(file)), info_(info) {
        info_.data = file_.data();  // the copy in info points at our bytes
        scale_ = stbtt_ScaleForMappingEmToPixels(&info_, float(points));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        ascent_ = int(std::ceil(float(ascent) * scale_));
        // Descent is negative below the baseline, so subtracting it adds to the height. With
        // ascent 1000, descent -300, gap 100 and scale 1/64, the ascent is 16 pixels, the height
        // 21 and the line skip 22, all rounded up so that glyphs are not cut.
        height_ = std::max(1, int(std::ceil(float(ascent - descent) * scale_)));
        lineSkip_ = std::max(1, int(std::ceil(float(ascent - descent + gap) * scale_)));
    }

    int lineSkip() const override { return lineSkip_; }
    int height() const override { return height_; }

    // Works in two passes: the first places the glyphs and finds the line's width, the second
    // draws them into an image of that size. Both use the same pen positions, so the boxes
    // measured are the boxes drawn.
    LineImage renderLine(const std::string& line) override {
        LineImage out;
        struct Placed {
            int glyph;
            float x;
        };
        std::vector<Placed> placed;
        // left drops below 0 when a glyph reaches back past the start of the line; the image is
        // then widened to hold it.
        float pen = 0, left = 0, right = 0;
        int previous = 0;
        for (std::size_t i = 0; i < line.size();) {
            std::size_t len = utf8::sequenceAt(line, i);
            // A byte that starts no valid sequence is shown as the replacement character U+FFFD
            // and skipped alone, so the loop still moves on.
            const std::uint32_t cp = len ? codePoint(line, i, len) : 0xFFFDu;
            i += len ? len : 1;
            const int glyph = stbtt_FindGlyphIndex(&info_, int(cp));
            // Kerning shifts this glyph, so it is added before the box is measured. Index 0 means
            // the start of the line or a character the font lacks, and neither is kerned.
            if (previous) pen += float(stbtt_GetGlyphKernAdvance(&info_, previous, glyph)) * scale_;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The box depends on the fraction of the pen position, and the whole part is added
            // afterwards: a pen at 10.25 is measured with a shift of 0.25 and moved by 10.
            stbtt_GetGlyphBitmapBoxSubpixel(&info_, glyph, scale_, scale_, pen - std::floor(pen), 0, &x0, &y0, &x1, &y1);
            if (x1 > x0) {
                left = std::min(left, std::floor(pen) + float(x0));
                right = std::max(right, std::floor(pen) + float(x1));
            }
            placed.push_back({glyph, pen});
            pen += float(advance) * scale_;
            previous = glyph;
        }
        // Spaces have an empty box but still advance the pen, so trailing ones count towards the
        // width.
        right = std::max(right, std::ceil(pen));
        out.width = int(right - left);
        out.height = height_;
        // An empty line gives an image of zero width, and the caller still has to leave room for
        // it.
        if (out.width <= 0) return LineImage{};
        out.alpha.assign(std::size_t(out.width) * std::size_t(out.height), 0);
        std::vector<unsigned char> bitmap;
        for (const Placed& p : placed) {
            const float shift = p.x - std::floor(p.x);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&info_, p.glyph, scale_, scale_, shift, 0, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            if (w <= 0 || h <= 0) continue;
            bitmap.assign(std::size_t(w) * std::size_t(h), 0);
            stbtt_MakeGlyphBitmapSubpixel(&info_, bitmap.data(), w, h, w, scale_, scale_, shift, 0, p.glyph);
            // Turns glyph coordinates into image ones. With left -2, pen 10.25 and x0 1 the column
            // is 13; y0 is negative above the baseline, so ascent 16 and y0 -12 give row 4.
            const int ox = int(std::floor(p.x) - left) + x0, oy = ascent_ + y0;
            for (int y = 0; y < h; ++y) {
                const int ty = oy + y;
                // Glyphs that reach beyond the font's ascent or descent lose those rows instead of
                // writing outside the image.
                if (ty < 0 || ty >= out.height) continue;
                for (int x = 0; x < w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= out.width) continue;
                    std::uint8_t& dst = out.alpha[std::size_t(ty) * std::size_t(out.width) + std::size_t(tx)];
                    // Boxes of neighbouring glyphs can overlap. Taking the larger coverage keeps
                    // the empty corner of one from erasing the other, and cannot overflow as a sum
                    // could.
                    dst = std::max(dst, bitmap[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
                }
            }
        }
        return out;
    }

private:
    std::vector<unsigned char> file_;
    stbtt_fontinfo info_;
    float scale_ = 1;
    int ascent_ = 0, height_ = 1, lineSkip_ = 1;
};

} // namespace

// There is no library state to set up, so this cannot fail and leaves the error text alone.
bool start(std::string&) { return true; }

std::unique_ptr<Face> open(const std::string& fullPath, int points, std::string& error) {
    std::ifstream in(fullPath, std::ios::binary);
    // A file that cannot be opened leaves the vector empty, which the checks below turn into an
    // error.
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info{};
    // Index 0 takes the first font when the file is a collection. A negative offset means that no
    // font was found.
    const int offset = file.empty() ? -1 : stbtt_GetFontOffsetForIndex(file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, file.data(), offset)) {
        error = file.empty() ? "cannot read the file" : "not a TrueType font";
        return nullptr;
    }
    // Moving the vector hands over its buffer, so the offsets read into info still fit the bytes
    // the face keeps.
    return std::make_unique<StbFace>(std::move(file), info, points);
}

void stop() {}

} // namespace engine::ui::font
