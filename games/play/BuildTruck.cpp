/*
 * Turns button taps into a dressed truck: a tag lies in a block of three for bodies, stickers,
 * flags or tyres, and its place in the block is the index into that kind's table. initGame finds
 * the bodies in the layout and must run before initAfterHome, which sets the start body through
 * SetTruck. The setters change the current body's parts and mark their kind as chosen; SetTruck
 * carries both pictures and choices to the next body. A body or part the layout lacks stays null
 * and is skipped.
 */
#include "games/play/BuildTruck.hpp"

#include "core/SoundManager.hpp"
#include "engine/TextureCache.hpp"
#include "games/layouts/BuildTruckLayout.hpp"
#include "games/kit/SearchPath.hpp"
#include "games/assets/Shared.hpp"

#include <algorithm>
#include <string>

using engine::RefPtr;

namespace {

// Indexed like trucks_: the button kFirstTruck + 1 shows trucks_[1] and plays the second sound
// here, so the two orders must stay matched.
constexpr std::array<const char*, 3> kTruckSounds{
    "res/sounds/Update/BuildYourTruck/Sec1_1truck.mp3",
    "res/sounds/Update/BuildYourTruck/Sec1_2truck.mp3",
    "res/sounds/Update/BuildYourTruck/Sec1_3truck.mp3",
};
constexpr const char* kStickerSound = "res/sounds/Update/BuildYourTruck/Sec1_sticker.mp3";
constexpr const char* kFlagSound = "res/sounds/Update/BuildYourTruck/Sec1_flag.mp3";
constexpr const char* kTyreSound = "res/sounds/Update/BuildYourTruck/Sec1_tire.mp3";

// The pictures of buttons 187-189, 190-192 and 193-195.
constexpr std::array<const char*, 3> kStickerPictures{
    "res/BUILD-YOUR-TRUCK/sticker_big_001.png",
    "res/BUILD-YOUR-TRUCK/sticker_big_002.png",
    "res/BUILD-YOUR-TRUCK/sticker_big_003.png",
};
constexpr std::array<const char*, 3> kFlagPictures{
    "res/BUILD-YOUR-TRUCK/flag_big_001.png",
    "res/BUILD-YOUR-TRUCK/flag_big_002.png",
    "res/BUILD-YOUR-TRUCK/flag_big_003.png",
};
constexpr std::array<const char*, 3> kTyrePictures{
    "res/BUILD-YOUR-TRUCK/tyre_big_001.png",
    "res/BUILD-YOUR-TRUCK/tyre_big_002.png",
    "res/BUILD-YOUR-TRUCK/tyre_big_003.png",
};

constexpr int kStartTruck = 2;  // truck_3
constexpr long kVibration = 50;

SceneProfile truckProfile() {
    SceneProfile p;
    p.measure = SceneProfile::Measure::Visible;
    p.layout = layout::truck::kFile;
    p.hiddenTag = layout::truck::kSpare;
    p.homeTag = layout::truck::kSpare;
    p.returnPage = 2;
    p.tracks.clear();
    // Every touch no button takes: vibration, a funny sound, a burst of the builder's own.
    p.feedback.form = TapFeedback::Form::OwnParticle;
    p.feedback.vibration = kVibration;
    p.feedback.particleFiles = {assets::shared::kParticleGrape, assets::shared::kParticleCommon,
                                assets::shared::kParticleExplosion, assets::shared::kParticleHeart};
    for (int i = 1; i <= 16; ++i) p.feedback.particlePictures.push_back("res/Particles/BUILD-TRUCK/" + std::to_string(i) + ".png");
    p.adOnBack = false;
    return p;
}

// Gives null for a null truck, a missing child or a child that is not a sprite, so initGame can
// ask for the start truck's parts without testing the truck first.
engine::Sprite* partOf(engine::Sprite* truck, const char* name) {
    return truck ? dynamic_cast<engine::Sprite*>(truck->getChildByName(name)) : nullptr;
}

// The part takes the picture the other part shows.
void takePicture(engine::Sprite* part, const engine::Sprite* from) {
    // A part is skipped as its own source, which happens when the truck already current is set
    // again.
    if (part && from && part != from) part->setTexture(RefPtr<engine::Texture>(from->getTexture()));
}

void showPart(engine::Sprite* part, std::string_view picture) {
    if (!part) return;
    if (!part->isVisible()) part->setVisible(true);
    part->setTexture(picture);
}

} // namespace

BuildTruck::BuildTruck() : GameFrame(truckProfile()) {}

bool BuildTruck::prepare() {
    engine::TextureCache::instance().removeUnusedTextures();
    // The layout and its pictures are found under "res" too.
    kit::addSearchPathOnce("res");
    return true;
}

bool BuildTruck::initGame() {
    if (layoutRoot_) {
        for (std::size_t i = 0; i < trucks_.size(); ++i)
            trucks_[i] = dynamic_cast<engine::Sprite*>(layoutRoot_->getChildByName(layout::truck::kTrucks[i]));
    }
    for (engine::Sprite* t : trucks_)
        if (t) t->setVisible(false);
    engine::Sprite* start = trucks_[kStartTruck];
    if (start) {
        start->setVisible(true);
        for (const char* name : {layout::truck::kTyres, layout::truck::kSticker, layout::truck::kFlag})
            if (engine::Sprite* part = partOf(start, name)) part->setVisible(false);
    }
    current_ = start;
    sticker_ = partOf(start, layout::truck::kSticker);
    flag_ = partOf(start, layout::truck::kFlag);
    tyres_ = partOf(start, layout::truck::kTyres);
    // No kind is chosen yet, in step with the parts hidden above; SetTruck sets visibility from
    // these flags.
    stickerSet_ = flagSet_ = tyresSet_ = false;
    return true;
}

bool BuildTruck::initAfterHome() {
    SoundManager* sound = SoundManager::getInstance();
    for (const char* s : kTruckSounds) sound->PreloadEffect(s);
    for (const char* s : {kFlagSound, kStickerSound, kTyreSound}) sound->PreloadEffect(s);
    // The start truck is current already, so no picture is copied and its position does not
    // change; with the three flags false its parts stay hidden.
    SetTruck(trucks_[kStartTruck]);
    return true;
}

void BuildTruck::SetTruck(engine::Sprite* truck) {
    if (!truck) return;
    engine::Sprite* sticker = partOf(truck, layout::truck::kSticker);
    engine::Sprite* flag = partOf(truck, layout::truck::kFlag);
    engine::Sprite* tyres = partOf(truck, layout::truck::kTyres);
    // Copy before the three pointers below move to the new body; after that each part would be its
    // own source and the old pictures would not be carried over. Hidden parts are copied too, as
    // the flags settle visibility separately.
    takePicture(sticker, sticker_);
    takePicture(flag, flag_);
    takePicture(tyres, tyres_);
    sticker_ = sticker;
    flag_ = flag;
    tyres_ = tyres;
    if (current_) current_->setPosition(truck->getPosition());
    current_ = truck;
    // With just a sticker chosen, stickerSet_ is true and the other two are false: the new body
    // shows its sticker with the copied picture and hides its tyres and flag.
    if (sticker_) sticker_->setVisible(stickerSet_);
    if (tyres_) tyres_->setVisible(tyresSet_);
    if (flag_) flag_->setVisible(flagSet_);
}

void BuildTruck::SetSticker(std::string_view picture) {
    showPart(sticker_, picture);
    stickerSet_ = true;
}

void BuildTruck::SetHorn(std::string_view picture) {
    showPart(flag_, picture);
    flagSet_ = true;
}

void BuildTruck::SetTyre(std::string_view picture) {
    showPart(tyres_, picture);
    tyresSet_ = true;
}

void BuildTruck::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    using namespace layout::truck;
    SoundManager* sound = SoundManager::getInstance();
    if (tag >= kFirstTruck && tag < kFirstTruck + 3) {
        const auto i = static_cast<std::size_t>(tag - kFirstTruck);
        // Hide before show, so that a tap on the current truck's own button leaves it visible.
        // Both come before SetTruck, which replaces current_ and with it the pointer to the body
        // to hide.
        if (current_) current_->setVisible(false);
        if (trucks_[i]) trucks_[i]->setVisible(true);
        SetTruck(trucks_[i]);
        sound->playEffect(kTruckSounds[i]);
    } else if (tag >= kFirstSticker && tag < kFirstSticker + 3) {
        // The range test keeps the index within 0-2: kFirstSticker + 2 gives the third picture,
        // while kFirstSticker + 3 goes on to the next test.
        SetSticker(kStickerPictures[static_cast<std::size_t>(tag - kFirstSticker)]);
        sound->playEffect(kStickerSound);
    } else if (tag >= kFirstFlag && tag < kFirstFlag + 3) {
        SetHorn(kFlagPictures[static_cast<std::size_t>(tag - kFirstFlag)]);
        sound->playEffect(kFlagSound);
    } else if (tag >= kFirstTyres && tag < kFirstTyres + 3) {
        SetTyre(kTyrePictures[static_cast<std::size_t>(tag - kFirstTyres)]);
        sound->playEffect(kTyreSound);
    } else if (tag == kSpare) {
        keyBackPressed();
    }
}
