// The sounds of peekaboo, the gift box, the construction site and the hungry rabbit.

#include "core/Registry.hpp"
#include "games/assets/BooScene.hpp"
#include "games/assets/ConstructionScene.hpp"
#include "games/assets/FeedDog.hpp"
#include "games/assets/OpenBoxScene.hpp"
#include "sound/ToySounds.hpp"

#include <string>

using namespace assetgen;

// Pairs the sound paths in four games' asset tables with the toys recipes that make them, one
// block per game. Recipes can run after this body has returned, so the lambdas capture by value.
// Words and paths are matched by position, so reordering an asset array means reordering the words
// here too.
ASSETGEN_SET(sounds_peekaboo_box_site_rabbit) {
    const char* const whos[] = {"puppy", "joker", "bear", "rabbit", "tiger", "kitty"};  // assets::peekaboo's order
    for (std::size_t i = 0; i < std::size(whos); ++i) {
        const std::string w = whos[i];
        sound(assets::peekaboo::kCharacters[i].hideSound, SoundKind::Speech, [w] { return toys::peek(w); });
        sound(assets::peekaboo::kCharacters[i].faceSound, SoundKind::Speech, [w] { return toys::aboo(w); });
    }

    const auto& box = assets::openbox::kSurprises;
    sound(assets::openbox::kClosingSound, SoundKind::Speech, [] { return toys::boxCloses(); });
    struct Surprise {
        const char* file;
        const char* what;
    };
    // The std::string in the test below makes it compare text, not pointers; only the helicopter
    // is registered as an Effect.
    for (const Surprise s : {Surprise{box[0].sound, "jack"}, Surprise{box[1].sound, "rabbit"},
                             Surprise{box[2].sound, "helicopter"}, Surprise{box[3].sound, "frog"},
                             Surprise{box[4].sound, "happy"}})
        sound(s.file, s.what == std::string("helicopter") ? SoundKind::Effect : SoundKind::Speech,
              [s] { return toys::surprise(s.what); });

    namespace site = assets::construction;
    struct Machine {
        const char* file;
        const char* what;
        // Chooses the SoundKind only; toys::machine is given just the word.
        bool speaks;
    };
    for (const Machine m : {Machine{site::kBigDrill.sound, "bigdrill", false}, Machine{site::kCrane.sound, "crane", false},
                            Machine{site::kDigging.sound, "digging", false}, Machine{site::kPainting.sound, "paintbrush", false},
                            Machine{site::kSmallDrill.sound, "smalldrill", false}, Machine{site::kStop.sound, "stop", true},
                            Machine{site::kTruck.sound, "truck", false}, Machine{site::kCart.sound, "cart", false},
                            Machine{site::kBoard.sound, "board", false}})
        sound(m.file, m.speaks ? SoundKind::Speech : SoundKind::Effect, [m] { return toys::machine(m.what); });

    const auto& foods = assets::feedrabbit::kFoods;
    struct Food {
        const char* name;  // its word
        // A reference into kFoods, so copying a Food into a recipe copies no paths and relies on
        // that table outliving it.
        const assets::feedrabbit::Food& files;
        bool crunchy;
    };
    for (const Food f : {Food{"carrots", foods[0], true}, Food{"lettuce", foods[1], false},
                         Food{"corn", foods[2], true}, Food{"acorns", foods[3], true},
                         Food{"nuts", foods[4], true}, Food{"leaves", foods[5], false}}) {
        std::string word = f.name;
        // Capitalises by ASCII offset, so "carrots" becomes "Carrots" and is spoken as "Carrots!".
        // The name must start with a lower-case a to z. The munching recipe still gets the
        // lower-case f.name.
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        sound(f.files.name, SoundKind::Speech, [word] { return toys::foodName(word + "!"); });
        sound(f.files.eating, SoundKind::Speech, [f] { return toys::munching(f.name, f.crunchy); });
    }
    // Giggles count from 1 and the array from 0: rabbitGiggle(3) goes to kGiggles[2].
    for (int i = 1; i <= 3; ++i)
        sound(assets::feedrabbit::kGiggles[std::size_t(i - 1)], SoundKind::Speech, [i] { return toys::rabbitGiggle(i); });
}
