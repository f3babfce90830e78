/*
 * Draws registered pictures as labelled thumbnails and writes one PNG sheet per folder. Pictures
 * are first filtered and grouped by parent folder, then a pool of threads, the calling one
 * included, takes folders from a shared counter. Each sheet is built on a surface of its own, so
 * the workers share only the counter, the success flag and the lock around the log, and read the
 * grouped list without changing it.
 */
#include "core/ContactSheet.hpp"

#include "core/Font.hpp"
#include "core/Items.hpp"
#include "core/Png.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr int kCell = 220;     // thumbnail box
constexpr int kLabel = 40;     // label lines under it
constexpr int kColumns = 6;
constexpr int kPad = 12;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // 220 is not a multiple of 16, so the last squares in each direction stick out past the box;
    // the clip cuts them off.
    cairo_clip(cr);
    for (int j = 0; j * 16 < h; ++j)
        for (int i = 0; i * 16 < w; ++i) {
            double v = ((i + j) % 2 == 0) ? 0.86 : 0.74;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 16, y + j * 16, 16, 16);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Centres the text on cx with its baseline at y. Text wider than a thumbnail is squeezed in width
// only: at 440 pixels wide the scale is 0.5, and the letters keep their height, so the lines below
// still fit.
void label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    setDisplayFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double scale = ext.width > kCell ? kCell / ext.width : 1.0;
    cairo_save(cr);
    // x_bearing is the gap between the pen and the first ink; taking it off centres the visible
    // letters. The move comes before the scale, because the scale would otherwise also shrink the
    // position.
    cairo_move_to(cr, cx - ext.width * scale / 2 - ext.x_bearing * scale, y);
    cairo_scale(cr, scale, 1.0);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

std::string sheet(const std::string& folder, const std::vector<const Item*>& items) {
    // Rounds up, so a part-filled last row still gets its space: 7 pictures give (7 + 5) / 6 = 2
    // rows. The 60 in the height is the title strip, and the cells below start at the same offset.
    const int rows = static_cast<int>((items.size() + kColumns - 1) / kColumns);
    const int width = kColumns * (kCell + kPad) + kPad;
    const int height = 60 + rows * (kCell + kLabel + kPad) + kPad;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    setDisplayFont(cr, 30);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_move_to(cr, kPad, 40);
    std::string title = folder + "  (" + std::to_string(items.size()) + ")";
    cairo_show_text(cr, title.c_str());

    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = *items[k];
        const double x = kPad + static_cast<double>(k % kColumns) * (kCell + kPad);
        const double y = 60 + static_cast<double>(k / kColumns) * (kCell + kLabel + kPad);
        checkerboard(cr, x, y, kCell, kCell);
        cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, item.width, item.height);
        cairo_t* pc = cairo_create(pic);
        // A recipe that throws costs only its own thumbnail: the error is logged, whatever was
        // drawn so far is still shown, and the sheet goes on.
        try {
            item.draw(pc, item.width, item.height);
        } catch (const std::exception& e) {
            std::cerr << "assetgen: " << item.path << ": " << e.what() << '\n';
        }
        cairo_destroy(pc);
        // The smaller ratio keeps the whole picture in the box, and the cap at 1.0 keeps small
        // pictures at their real size. A 440 x 110 picture gets min(0.5, 2) = 0.5, is drawn 220 x
        // 55 and sits 82.5 pixels down to be centred.
        double s = std::min(1.0, std::min(static_cast<double>(kCell) / item.width, static_cast<double>(kCell) / item.height));
        double dw = item.width * s, dh = item.height * s;
        cairo_save(cr);
        cairo_translate(cr, x + (kCell - dw) / 2, y + (kCell - dh) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, pic, 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source is chosen
        // and before the paint.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        std::string name = fs::path(item.path).filename().string();
        label(cr, name, x + kCell / 2.0, y + kCell + 17, 16);
        label(cr, std::to_string(item.width) + " x " + std::to_string(item.height), x + kCell / 2.0, y + kCell + 35, 13);
    }
    cairo_destroy(cr);
    std::string bytes = surfaceToPng(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace

bool writeContactSheets(const std::string& dir, const std::vector<std::string>& only, int jobs) {
    // The pointers lead into the registry's own item list, so nothing may be registered until the
    // sheets are done.
    std::map<std::string, std::vector<const Item*>> folders;
    for (const auto& item : Registry::instance().items()) {
        if (item.type != ItemType::Picture) continue;
        bool wanted = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& s) {
                          return item.path.find(s) != std::string::npos;
                      });
        if (wanted) folders[fs::path(item.path).parent_path().string()].push_back(&item);
    }
    // Copied from the map to a vector because the workers fetch folders by index.
    std::vector<std::pair<std::string, std::vector<const Item*>>> work(folders.begin(), folders.end());
    fs::create_directories(dir);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex logMutex;
    auto worker = [&] {
        // next++ is atomic, so each index goes to one worker and no sheet is made twice. A worker
        // stops once its index is past the end.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            const auto& [folder, items] = work[i];
            std::string name = folder;
            std::replace(name.begin(), name.end(), '/', '_');
            try {
                std::string bytes = sheet(folder, items);
                std::ofstream out(fs::path(dir) / (name + ".png"), std::ios::binary | std::ios::trunc);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                // Taken only after the sheet is drawn and written, so the workers wait for each
                // other just to print.
                std::lock_guard lock(logMutex);
                std::cout << "  " << name << ".png: " << items.size() << " pictures\n";
            } catch (const std::exception& e) {
                // One failed sheet makes the whole call return false, but the worker carries on
                // with the next folder. Errors from single recipes are caught inside sheet() and
                // do not come here.
                ok = false;
                std::lock_guard lock(logMutex);
                std::cerr << "assetgen: contact sheet " << folder << ": " << e.what() << '\n';
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 jobs start 3 threads, and 1, 0 or a
    // negative number starts none.
    for (int t = 1; t < std::max(1, jobs); ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return ok;
}

} // namespace assetgen
