// The bear's clothes, named by the friendly voice: two ways of saying each, and a giggle
// when the bear is tickled.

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
        {"cutebear1", "What a cute bear!"},
        {"cutebear2", "Hello, cute bear!"},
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
        const bool tickled = std::string(l.file) == "cutebeartickled";
        sound(std::string("res/sounds/BearDressUp/") + l.file + ".mp3", SoundKind::Speech, [l, tickled] {
            Voice v = friendlyVoice();
            if (tickled) v.pitch = 75, v.rate = 150;
            return speak(l.words, v);
        });
    }
}
