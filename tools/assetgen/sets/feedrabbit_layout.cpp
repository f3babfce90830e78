// "FeedRabbit.csb", feeding the rabbit: the garden, the rabbit "rabbit" with its mouth on
// the screen's centre (the middle of its picture), the six foods in two columns at its
// sides (tags 51-56), and a hidden button (1001) in the top left corner. The foods come
// after the rabbit, so they fly in front of it.

#include "sets/BoardLayout.hpp"

#include "games/assets/FeedDog.hpp"
#include "games/assets/Shared.hpp"
#include "games/layouts/FeedRabbitLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = assets::feedrabbit::kBackground;
const std::string kRabbit = assets::feedrabbit::kChewing.first();
constexpr const char* kHome = assets::shared::kHomeButton;
struct Food {
    const char* name;
    double x, y;
};
// carrots, lettuce, corn on the left from the top; acorns, nuts, leaves on the right.
constexpr Food kFoods[] = {{"carrots", 112, 900}, {"lettuce", 96, 640}, {"corn", 112, 380},
                           {"acorns", 656, 900},  {"nuts", 672, 640},   {"leaves", 656, 380}};

std::string food(int i) { return assets::feedrabbit::kFoods[std::size_t(i)].picture; }

std::string feedLayout() {
    json children = json::array();
    children.push_back(sprite("bg", kBackground, 384, 640));
    children.push_back(sprite(layout::feedrabbit::kRabbit, kRabbit, 384, 640));
    for (int i = 0; i < 6; ++i) {
        json f = sprite(kFoods[i].name, food(i), kFoods[i].x, kFoods[i].y);
        f["tag"] = layout::feedrabbit::kFoods[static_cast<std::size_t>(i)];
        children.push_back(std::move(f));
    }
    children.push_back(button("btn_back", layout::feedrabbit::kHidden, 77, 1165, kHome, kHome));
    return document(screen(std::move(children)));
}

} // namespace

ASSETGEN_SET(feedrabbit_layout) {
    const std::string by = layout::feedrabbit::kFile;
    needPicture(kBackground, by);
    needPicture(kRabbit, by);
    for (int i = 0; i < 6; ++i) needPicture(food(i), by);
    needPicture(kHome, by);
    file(layout::feedrabbit::kFile, feedLayout);
}
