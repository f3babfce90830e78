#pragma once
// The generator's side of the registry: the recorded items, read by the runner, the
// lists and the contact sheets. Sets never include this; they use Registry.hpp.

#include "core/Registry.hpp"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class ItemType { Picture, Sound, File, Copy };

struct Item {
    std::string path;  // under the asset root, always "res/…"
    std::string set;   // the set that registered it
    ItemType type = ItemType::File;
    int width = 0, height = 0;
    DrawFn draw;
    bool fullColour = false;  // never a palette PNG (exactPicture)
    SoundKind kind = SoundKind::Effect;
    AudioFn audio;
    BytesFn bytes;
    std::string source;  // Copy: the file read
};

struct Need {
    std::string path;  // asset-root path
    std::string neededBy;
};

class Registry {
public:
    static Registry& instance();

    // Runs every registered set once, in name order, so the item order is stable.
    void defineAll();

    void add(Item item);
    void need(Need n) { needs_.push_back(std::move(n)); }

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] const std::vector<Need>& needs() const { return needs_; }
    [[nodiscard]] const Item* find(const std::string& assetRootPath) const;
    // Needed pictures that no set registers, sorted, without duplicates.
    [[nodiscard]] std::vector<Need> missing() const;
    // Errors met while registering (duplicates, bad paths); empty when all is well.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

    void addSet(const char* name, void (*define)()) { sets_.emplace_back(name, define); }

private:
    std::vector<std::pair<std::string, void (*)()>> sets_;
    std::vector<Item> items_;
    std::map<std::string, std::size_t> byPath_;
    std::vector<Need> needs_;
    std::vector<std::string> errors_;
    std::string currentSet_;
};

} // namespace assetgen
