/*
 * Draws text from a texture that is rebuilt when the text or its style changes. The setters store
 * a value and call render(), which takes a shared face from the font cache, gets a coverage image
 * for each line and stacks them in one RGBA texture. draw() places that texture in the node's box,
 * which is the fixed area if one is set and otherwise the texture's own size. With no usable font
 * or no width to show there is no texture, and draw() does nothing.
 */
#include "engine/ui/Text.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Trace.hpp"
#include "io/Utf8.hpp"
#include "ui/DrawQuad.hpp"
#include "ui/FontFace.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

// Open fonts, by full path and point size. They stay open for the process: labels are
// re-rendered often (a score, a counter) and a font file is small.
class Fonts {
public:
    static Fonts& instance() {
        static Fonts fonts;
        return fonts;
    }

    // Null when the font cannot be found (one "missing" event) or opened (one log line).
    font::Face* get(const std::string& path, int size) {
        if (path.empty()) return nullptr;
        // The library starts at the first request for a font. A failed start is tried again on
        // later calls but logged once.
        if (!started_) {
            std::string error;
            if (!font::start(error)) {
                if (!initReported_) log("text: the font library cannot start: %s", error.c_str());
                initReported_ = true;
                return nullptr;
            }
            started_ = true;
        }
        auto full = Resources::instance().find(path);
        if (!full) {
            trace::missing(path);
            return nullptr;
        }
        // The key uses the resolved path, so different names for one file share a face, while each
        // size gets its own.
        auto key = std::make_pair(*full, size);
        if (auto it = open_.find(key); it != open_.end()) return it->second.get();
        std::string error;
        std::unique_ptr<font::Face> face = font::open(*full, size, error);
        if (!face) {
            // A failed open is not cached and will be tried again; the set just limits the log to
            // one line per file, whatever the size.
            if (broken_.insert(*full).second)
                log("text %s: cannot open the font: %s", utf8::printable(path).c_str(), error.c_str());
            return nullptr;
        }
        // The map keeps ownership. The face itself does not move when the map grows, so the
        // returned pointer stays good until the cache is destroyed.
        return open_.emplace(std::move(key), std::move(face)).first->second.get();
    }

    ~Fonts() {
        // Faces must be closed while the library is still running; left to the member's own
        // destructor, they would go after stop().
        open_.clear();
        if (started_) font::stop();
    }

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<font::Face>> open_;
    std::set<std::string> broken_;
    bool started_ = false;
    bool initReported_ = false;
};

// Gives at least one line, and a trailing newline adds an empty one: "a\n" becomes "a" and "", and
// an empty text becomes one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

float alignedOffset(TextHAlignment align, float room) {
    switch (align) {
    case TextHAlignment::LEFT: return 0;
    // Rounded down to keep the picture on whole pixels: room 5 gives 2. Room is negative when the
    // text is wider than its area, and the text then hangs over both sides.
    case TextHAlignment::CENTER: return std::floor(room / 2);
    case TextHAlignment::RIGHT: return room;
    }
    return 0;
}

} // namespace

Text::Text() = default;

RefPtr<Text> Text::create() { return make<Text>(); }

RefPtr<Text> Text::create(std::string text, std::string fontFile, float fontSize) {
    auto label = make<Text>();
    label->text_ = std::move(text);
    label->font_ = std::move(fontFile);
    // A size of zero or less keeps the default. Setting the fields directly means one render
    // instead of one per setter.
    label->fontSize_ = fontSize > 0 ? fontSize : label->fontSize_;
    label->render();
    return label;
}

void Text::setString(std::string text) {
    // Setting the same text again costs nothing, unless the label still waits for its first
    // render.
    if (text == text_ && !dirty_) return;
    text_ = std::move(text);
    render();
}

void Text::setFontSize(float size) {
    // Written this way round so that NaN is refused too.
    if (!(size > 0)) return;
    fontSize_ = size;
    render();
}

void Text::setFontName(std::string fontFile) {
    font_ = std::move(fontFile);
    render();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    align_ = alignment;
    render();
}

void Text::setTextColor(Color4B color) {
    textColor_ = color;
    render();
}

void Text::setTextAreaSize(Size size) {
    area_ = size;
    render();
}

Texture* Text::getTexture() {
    if (dirty_) render();
    return texture_.get();
}

void Text::render() {
    // Both are reset before the early returns, so a label that cannot be rendered shows no old
    // picture and is not tried again on every draw, just at the next change.
    dirty_ = false;
    texture_.reset();
    // Faces come in whole points: 17.6 becomes 18, and anything that rounds to 0 becomes 1.
    const int points = std::max(1, int(std::lround(fontSize_)));
    font::Face* font = Fonts::instance().get(font_, points);
    if (!font || text_.empty()) {
        setContentSize(area_.width > 0 || area_.height > 0 ? area_ : Size{});
        return;
    }

    std::vector<font::LineImage> lines;
    int width = 0;
    for (const auto& line : splitLines(text_)) {
        lines.push_back(font->renderLine(line));
        width = std::max(width, lines.back().width);
    }
    const int skip = std::max(1, font->lineSkip());
    // Line skip separates the tops of lines, and the last line needs the full font height: three
    // lines with skip 20 and height 24 take 64 rows.
    const int height = skip * int(lines.size() - 1) + std::max(font->height(), 1);
    // Text made of nothing but newlines ends here, before a texture of zero width is made.
    if (width <= 0) {
        setContentSize(area_.width > 0 || area_.height > 0 ? area_ : Size{});
        return;
    }

    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const font::LineImage& line = lines[i];
        // Narrower lines are placed within the widest one: 60 pixels in 100 start at 0, 20 or 40
        // for left, centre or right.
        const int x0 = int(alignedOffset(align_, float(width - line.width)));
        const int y0 = int(i) * skip;
        for (int y = 0; y < line.height && y0 + y < height; ++y)
            for (int x = 0; x < line.width; ++x) {
                const std::uint8_t coverage = line.alpha[std::size_t(y) * std::size_t(line.width) + std::size_t(x)];
                std::uint8_t* dst = &pixels[(std::size_t(y0 + y) * std::size_t(width) + std::size_t(x0 + x)) * 4];
                dst[0] = textColor_.r;
                dst[1] = textColor_.g;
                dst[2] = textColor_.b;
                // Coverage goes into alpha alone and the colour stays unscaled. Adding 127 rounds
                // to nearest: coverage 200 with alpha 200 gives 157, where plain division would
                // give 156.
                dst[3] = std::uint8_t((unsigned(coverage) * textColor_.a + 127) / 255);
            }
    }
    texture_ = make<Texture>(width, height, std::move(pixels));
    setContentSize(area_.width > 0 || area_.height > 0 ? area_ : texture_->contentSize());
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    Texture* texture = getTexture();
    if (!texture) return;
    const Size box = getContentSize();
    const float w = float(texture->pixelsWide()), h = float(texture->pixelsHigh());
    // Within a fixed area: aligned horizontally, centred vertically.
    const float x = alignedOffset(align_, box.width - w);
    const float y = std::floor((box.height - h) / 2);
    detail::drawPicture(renderer, texture, nodeToWorld, {x, y, w, h}, 0, 1, 0, 1,
                        detail::tint(getColor(), displayedOpacity));
}

} // namespace engine::ui
