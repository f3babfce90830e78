// The bear's clothes, named by the friendly voice: two ways of saying each; the bear's two
// giggles (when a garment comes off, and at undo), each a quick high laugh and a word;
// and its giggle when it is tickled.

#include "core/Registry.hpp"
#include "sound/Dsp.hpp"
#include "sound/Speech.hpp"

using namespace assetgen;

ASSETGEN_SET(sounds_bear) {
    struct Line {
        const char* file;
        const char* words;
    };
    static const Line lines[] = {
        {"bluejeans1", "Blue jeans!"},
        {"bluejeans2", "Cool blue jeans!"},
        {"brownshoes1", "Brown shoes!"},
        {"brownshoes2", "Nice brown shoes!"},
        {"cutebear1", "What a cute bear!"},  // after "Hee hee!"
        {"cutebear2", "Hello, cute bear!"},  // after "Ha ha!"
        {"cutebeartickled", "Hee hee hee! That tickles!"},
        {"greenlongsleevedshirt1", "Green long-sleeved shirt!"},
        {"greenlongsleevedshirt2", "A green shirt with long sleeves!"},
        {"greenstarpants1", "Green star pants!"},
        {"greenstarpants2", "Pants with green stars!"},
        {"overalls1", "Overalls!"},
        {"overalls2", "Comfy overalls!"},
        {"purplehat1", "Purple hat!"},
        {"purplehat2", "A pretty purple hat!"},
        {"purpleshoes1", "Purple shoes!"},
        {"purpleshoes2", "Pretty purple shoes!"},
        {"redflowershorts1", "Red flower shorts!"},
        {"redflowershorts2", "Shorts with red flowers!"},
        {"redhat1", "Red hat!"},
        {"redhat2", "A bright red hat!"},
        {"redheartshirt1", "Red heart shirt!"},
        {"redheartshirt2", "A shirt with a red heart!"},
    };
    for (const Line& l : lines) {
        const std::string file = l.file;
        const bool tickled = file == "cutebeartickled";
        const char* laugh = file == "cutebear1" ? "Hee hee!" : file == "cutebear2" ? "Ha ha!" : nullptr;
        sound("res/sounds/BearDressUp/" + file + ".mp3", SoundKind::Speech, [l, tickled, laugh] {
            Voice v = friendlyVoice();
            if (tickled) v.pitch = 75, v.rate = 150;
            if (!laugh) return speak(l.words, v);
            Voice giggle = friendlyVoice();
            giggle.pitch = 80, giggle.rate = 170;
            Audio out = speak(laugh, giggle);
            normalisePeak(out, 0.8);
            Audio words = speak(l.words, v);
            normalisePeak(words, 0.8);
            mixInto(out, words, out.seconds() + 0.15);
            return out;
        });
    }
}
