/*
 * Dresses and undresses the bear by showing and hiding garment nodes that the layout already
 * holds. A button tag becomes an index that picks both a table row and a node, and the node's
 * visibility decides whether the tap takes the garment off or puts it on. Putting on first clears
 * conflicting kinds by their flags, then asks for a face, shows the node, sets the flag and plays
 * a word. A tap on the head draws on the same two faces, which play one at a time.
 */
#include "games/play/BabyDress.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/assets/BabyDress.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"

#include <cstdlib>

using engine::RefPtr;
using Kind = BabyDress::Kind;

namespace {

enum class Face { None, Animation1, Animation2 };

// One row per garment button, 61 to 70: the garment node's tag, its kind, the face the
// bear pulls when it is put on, and its two words.
struct Garment {
    int button;
    int node;
    Kind kind;
    Face face;
    std::array<const char*, 2> sounds;
};

// The row's position is the index: button 64 gives i = 3, so row 3 and garments_[3], the node with
// tag 75, describe the same hat.
constexpr std::array<Garment, layout::bear::kGarments> kGarments{{
    {61, 72, Kind::Overalls, Face::Animation1, {"res/sounds/BearDressUp/overalls1.mp3", "res/sounds/BearDressUp/overalls2.mp3"}},
    {62, 73, Kind::Shirt, Face::None, {"res/sounds/BearDressUp/greenlongsleevedshirt1.mp3", "res/sounds/BearDressUp/greenlongsleevedshirt2.mp3"}},
    {63, 74, Kind::Shirt, Face::Animation1, {"res/sounds/BearDressUp/redheartshirt1.mp3", "res/sounds/BearDressUp/redheartshirt2.mp3"}},
    {64, 75, Kind::Hat, Face::Animation1, {"res/sounds/BearDressUp/purplehat1.mp3", "res/sounds/BearDressUp/purplehat2.mp3"}},
    {65, 76, Kind::Pants, Face::Animation2, {"res/sounds/BearDressUp/redflowershorts1.mp3", "res/sounds/BearDressUp/redflowershorts2.mp3"}},
    {66, 77, Kind::Pants, Face::Animation2, {"res/sounds/BearDressUp/bluejeans1.mp3", "res/sounds/BearDressUp/bluejeans2.mp3"}},
    {67, 78, Kind::Pants, Face::Animation1, {"res/sounds/BearDressUp/greenstarpants1.mp3", "res/sounds/BearDressUp/greenstarpants2.mp3"}},
    {68, 79, Kind::Hat, Face::Animation1, {"res/sounds/BearDressUp/redhat1.mp3", "res/sounds/BearDressUp/redhat2.mp3"}},
    {69, 80, Kind::Shoes, Face::Animation1, {"res/sounds/BearDressUp/purpleshoes1.mp3", "res/sounds/BearDressUp/purpleshoes2.mp3"}},
    {70, 81, Kind::Shoes, Face::Animation1, {"res/sounds/BearDressUp/brownshoes1.mp3", "res/sounds/BearDressUp/brownshoes2.mp3"}},
}};

// Checked at compile time because garmentReleased() finds row and node by subtraction and never
// compares tags. A row out of sequence would otherwise show one garment with the kind, face and
// words of another.
constexpr bool garmentsFollowTheLayout() {
    for (int i = 0; i < layout::bear::kGarments; ++i)
        if (kGarments[static_cast<std::size_t>(i)].button != layout::bear::kFirstButton + i ||
            kGarments[static_cast<std::size_t>(i)].node != layout::bear::kFirstGarment + i)
            return false;
    return true;
}
static_assert(garmentsFollowTheLayout());

constexpr std::array<const char*, 2> kGiggles{"res/sounds/BearDressUp/cutebear1.mp3",
                                              "res/sounds/BearDressUp/cutebear2.mp3"};
constexpr const char* kTickled = "res/sounds/BearDressUp/cutebeartickled.mp3";
constexpr float kFaceFrameTime = 0.2f;
constexpr long kTickleVibration = 30;

SceneProfile bearProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Visible;
    p.layout = layout::bear::kFile;
    p.hiddenTag = layout::bear::kSpare;
    p.homeTag = layout::bear::kSpare;
    p.returnPage = 2;
    return p;
}

} // namespace

BabyDress::BabyDress() : GameFrame(bearProfile()) {}

bool BabyDress::initGame() {
    // Without a layout, head_ and the garments stay null. The methods that show or hide garments
    // and playFace() test for that, so the buttons then change nothing on screen.
    if (layoutRoot_) {
        for (int i = 0; i < layout::bear::kGarments; ++i)
            garments_[static_cast<std::size_t>(i)] = layoutRoot_->getChildByTag(layout::bear::kFirstGarment + i);
        head_ = dynamic_cast<engine::Sprite*>(layoutRoot_->getChildByName(layout::bear::kHead));
    }
    return true;
}

bool BabyDress::initAfterHome() {
    // Counter and flags start afresh together: the first pair played gives its entry 0, and no
    // kind counts as worn.
    step_.reset();
    flags_ = {};
    // Both faces are made now, so a button or a tickle only starts prepared work.
    smile_ = kit::makeAnimation(kit::frameSeries(assets::bear::kSmile), kFaceFrameTime, 1);
    giggle_ = kit::makeAnimation(kit::frameSeries(assets::bear::kGiggle), kFaceFrameTime, 1);
    return true;
}

void BabyDress::playPair(const std::array<const char*, 2>& pair) {
    SoundManager::getInstance()->playEffect(pair[static_cast<std::size_t>(step_.next(2))]);
}

// Before initAfterHome() has made the animations the pointer is null and the call does nothing. A
// dropped face affects only the face: the callers still change garments and play their sounds.
void BabyDress::playFace(engine::Animation* face) {
    // A face already being pulled is never cut short, nor is this one kept for later.
    if (!head_ || !face || kit::isBusy(head_)) return;
    head_->runAction(engine::Sequence::create(engine::Animate::create(RefPtr<engine::Animation>(face))));
}

void BabyDress::Animation1() { playFace(smile_.get()); }
void BabyDress::Animation2() { playFace(giggle_.get()); }

// Takes layout tags, not indices: 79 becomes garments_[7]. Each tag must therefore lie in 72 to
// 81.
void BabyDress::hideGarments(std::initializer_list<int> tags) {
    for (int tag : tags)
        if (engine::Node* n = garments_[static_cast<std::size_t>(tag - layout::bear::kFirstGarment)]) n->setVisible(false);
}

void BabyDress::RemoveOveralls() {
    hideGarments({72});
    setWorn(Kind::Overalls, false);
}
// A new shirt replaces the other one through this list. A garment added to the table must also
// join its kind's list, or it would stay visible beside its replacement.
void BabyDress::RemoveAllShirts() {
    hideGarments({73, 74});
    setWorn(Kind::Shirt, false);
}
void BabyDress::RemoveHats() {
    hideGarments({75, 79});
    setWorn(Kind::Hat, false);
}
void BabyDress::RemoveAllPants() {
    hideGarments({76, 77, 78});
    setWorn(Kind::Pants, false);
}
void BabyDress::RemoveShoes() {
    hideGarments({80, 81});
    setWorn(Kind::Shoes, false);
}

// Since the flags stay set, the next garment put on may call a Remove method for nodes already
// hidden. That changes nothing on screen and clears the old flag.
void BabyDress::Undo() {
    for (engine::Node* n : garments_)
        if (n) n->setVisible(false);
}

void BabyDress::garmentReleased(int i) {
    const Garment& g = kGarments[static_cast<std::size_t>(i)];
    engine::Node* node = garments_[static_cast<std::size_t>(i)];
    if (!node) return;
    if (node->isVisible()) {
        // Taken off: the bear giggles; shoes also say their name. The flag stays.
        node->setVisible(false);
        Animation2();
        playPair(kGiggles);
        // This takes a second step of the shared counter. If purple shoes are the first garment
        // put on, they play entry 0; taken off next, they play giggle entry 1 and then shoe word
        // entry 0.
        if (g.kind == Kind::Shoes) playPair(g.sounds);
        return;
    }
    // The overalls flag is never set together with the shirt or pants flag, so else-if is enough
    // below. With overalls on, button 62 finds no shirt flag and hides the overalls; button 66
    // then finds neither pants nor overalls, and the shirt stays.
    switch (g.kind) {
    case Kind::Overalls:
        if (worn(Kind::Shirt)) RemoveAllShirts();
        if (worn(Kind::Pants)) RemoveAllPants();
        break;
    case Kind::Shirt:
        if (worn(Kind::Shirt)) RemoveAllShirts();
        else if (worn(Kind::Overalls)) RemoveOveralls();
        break;
    case Kind::Pants:
        if (worn(Kind::Pants)) RemoveAllPants();
        else if (worn(Kind::Overalls)) RemoveOveralls();
        break;
    case Kind::Hat:
        if (worn(Kind::Hat)) RemoveHats();
        break;
    case Kind::Shoes:
        if (worn(Kind::Shoes)) RemoveShoes();
        break;
    }
    if (g.face == Face::Animation1) Animation1();
    else if (g.face == Face::Animation2) Animation2();
    // Shown only after the removals, because a Remove method hides every garment of its kind, this
    // one included, and clears the flag set next.
    node->setVisible(true);
    setWorn(g.kind, true);
    playPair(g.sounds);
}

void BabyDress::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag >= layout::bear::kFirstButton && tag < layout::bear::kFirstButton + layout::bear::kGarments) {
        garmentReleased(tag - layout::bear::kFirstButton);
    } else if (tag == layout::bear::kUndo) {
        playPair(kGiggles);
        Undo();
    } else if (tag == layout::bear::kSpare) {
        keyBackPressed();
    }
}

bool BabyDress::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (kit::hits(head_, touch)) {
        // The parity of the draw picks the face. It may be dropped while the head is busy, but the
        // sound and the vibration call follow each tap on the head.
        if (lrand48() % 2 == 0) Animation1();
        else Animation2();
        SoundManager::getInstance()->playEffect(kTickled);
        vibrateIfOn(kTickleVibration);
    }
    return true;
}
