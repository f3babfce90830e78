// The sounds of peekaboo, the gift box, the construction site and the hungry rabbit.

#include "core/Registry.hpp"
#include "sound/ToySounds.hpp"

#include <string>

using namespace assetgen;

// Registers the sounds of four games, one block of code to a folder, by pairing each output path
// with a sound kind and a recipe from toys. Small tables keep the file name apart from the key the
// recipe takes, since the two often differ. The recipes are lambdas that may run after this
// function has returned, so they capture strings and table rows by value; the pointers in the rows
// stay valid because they point at string literals.
ASSETGEN_SET(sounds_peekaboo_box_site_rabbit) {
    const std::string boo = "res/sounds/Update/PeekABooNew/";
    for (const char* who : {"puppy", "joker", "bear", "rabbit", "tiger", "kitty"}) {
        const std::string w = who;
        sound(boo + "Sec3_A" + w + "peek.mp3", SoundKind::Speech, [w] { return toys::peek(w); });
        sound(boo + "Sec3_B" + w + "aboo.mp3", SoundKind::Speech, [w] { return toys::aboo(w); });
    }

    const std::string box = "res/sounds/Update/OpenGiftBox/";
    sound(box + "Sec4_closedbox.mp3", SoundKind::Speech, [] { return toys::boxCloses(); });
    struct Surprise {
        const char* file;
        const char* what;
    };
    // The joker's file asks for "jack", so the key can't be taken from the file name. Only the
    // helicopter is filed as an effect.
    for (const Surprise s : {Surprise{"Sec4_jokeroutofbox", "jack"}, Surprise{"Sec4_rabbitoutofbox", "rabbit"},
                             Surprise{"helicopter", "helicopter"}, Surprise{"frog", "frog"},
                             Surprise{"emotions_happyVO", "happy"}})
        sound(box + s.file + ".mp3", s.what == std::string("helicopter") ? SoundKind::Effect : SoundKind::Speech,
              [s] { return toys::surprise(s.what); });

    const std::string site = "res/sounds/Update/Construction/";
    struct Machine {
        const char* file;
        const char* what;
        // Chooses the sound kind alone and is not passed to the recipe; true just for "stop".
        bool speaks;
    };
    for (const Machine m : {Machine{"Sec2_bigdrill", "bigdrill", false}, Machine{"Sec2_crane", "crane", false},
                            Machine{"Sec2_digging", "digging", false}, Machine{"paintbrush1", "paintbrush", false},
                            Machine{"Sec2_smalldrill", "smalldrill", false}, Machine{"Sec2_stop", "stop", true},
                            Machine{"truck", "truck", false}, Machine{"Sec2_cart", "cart", false},
                            Machine{"Sec2_board", "board", false}})
        sound(site + m.file + ".mp3", m.speaks ? SoundKind::Speech : SoundKind::Effect, [m] { return toys::machine(m.what); });

    const std::string rabbit = "res/sounds/RabbitEating/";
    struct Food {
        const char* name;    // its file and its word
        // Spelled out because the pattern varies: "rabbiteatscarrots" but "rabbiteatinglettuce".
        const char* eating;  // the eating sound's file
        bool crunchy;
    };
    for (const Food f : {Food{"carrots", "rabbiteatscarrots", true}, Food{"lettuce", "rabbiteatinglettuce", false},
                         Food{"corn", "rabbiteatingcorn", true}, Food{"acorns", "rabbiteatsacorns", true},
                         Food{"nuts", "rabbiteatsnuts", true}, Food{"leaves", "rabbiteatsleaves", false}}) {
        std::string word = f.name;
        // Changes the copy, so f.name stays lower case for the paths and for munching: 'c' is 99 -
        // 97 + 65 = 67, 'C'. The name must start with a lower-case ASCII letter.
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        sound(rabbit + f.name + ".mp3", SoundKind::Speech, [word] { return toys::foodName(word + "!"); });
        sound(rabbit + f.eating + ".mp3", SoundKind::Speech, [f] { return toys::munching(f.name, f.crunchy); });
    }
    sound(rabbit + "cuterabbit1.mp3", SoundKind::Speech, [] { return toys::rabbitGiggle(1); });
    sound(rabbit + "cuterabbit2.mp3", SoundKind::Speech, [] { return toys::rabbitGiggle(2); });
    sound(rabbit + "cuterabbittickled.mp3", SoundKind::Speech, [] { return toys::rabbitGiggle(3); });
}
