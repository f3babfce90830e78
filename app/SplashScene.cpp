/*
 * Builds the loading page and works through a queue of preload steps before replacing itself with
 * the menu. During init each sound becomes a stored action, then one-shot actions chain
 * preloadSounds to preloadImages to gameLogic, which joins all the steps into one sequence and
 * runs it. This order matters because the step total must be final before the first step moves the
 * bar. After each load, updateProgressbar turns the shared step counters into a percentage.
 */
#include "app/SplashScene.hpp"

#include "games/frame/Ripple.hpp"

#include "core/GameData.hpp"
#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Content.hpp"
#include "engine/Director.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "menus/MainScene.hpp"
#include "games/assets/AlphabetScene.hpp"
#include "games/assets/AnimalSounds.hpp"
#include "games/assets/NumberScene.hpp"
#include "games/assets/Shared.hpp"

#include <cstdio>

using engine::RefPtr;

namespace {

std::vector<std::string> buildSoundList() {
    std::vector<std::string> s;
    s.insert(s.end(), assets::shared::kBalloonPops.begin(), assets::shared::kBalloonPops.end());
    {
        using namespace assets::animals;
        for (Animal a : {kCow, kFrog, kGoat, kLion, kMonkey, kPig, kDog, kRabbit})  // by their sounds' names
            s.insert(s.end(), kSounds[a].begin(), kSounds[a].end());
    }
    for (const char* dress : {"bluejeans1", "bluejeans2", "brownshoes1", "brownshoes2", "cutebear1", "cutebear2",
                              "cutebeartickled", "greenlongsleevedshirt1", "greenlongsleevedshirt2", "greenstarpants1",
                              "greenstarpants2", "overalls1", "overalls2", "purplehat1", "purplehat2", "purpleshoes1",
                              "purpleshoes2", "redflowershorts1", "redflowershorts2", "redhat1", "redhat2",
                              "redheartshirt1", "redheartshirt2"})
        s.push_back(std::string("res/sounds/BearDressUp/") + dress + ".mp3");
    // the cheers 1-4, then the three rows
    const auto& boat = assets::shared::kBoatSounds;
    // The rows are the first three entries of the array and the cheers follow, so indices 3 to 6
    // go in before 0 to 2. The array must hold at least three entries.
    s.insert(s.end(), boat.begin() + 3, boat.end());
    s.insert(s.end(), boat.begin(), boat.begin() + 3);
    for (const assets::letters::Letter& l : assets::letters::kLetters) s.emplace_back(l.sound);
    for (const assets::numbers::Number& n : assets::numbers::kNumbers) s.insert(s.end(), n.sounds.begin(), n.sounds.end());
    return s;
}

std::vector<std::string> buildPictureList() {
    std::vector<std::string> p{"res/B_Menu_page/Back_arrow.png"};
    char path[64];
    for (int i = 1; i <= 13; ++i) {
        std::snprintf(path, sizeof path, "res/B_Menu_page/icon_%02d.png", i);
        p.emplace_back(path);
    }
    p.emplace_back("res/B_Menu_page/Menu_page_bg_loop.png");
    return p;
}

} // namespace

const std::vector<std::string>& SplashScene::preloadSoundList() {
    // Built on the first call and never freed, so references to its strings stay valid until the
    // process ends. The preload steps rely on this.
    static const std::vector<std::string>* list = new std::vector<std::string>(buildSoundList());
    return *list;
}

const std::vector<std::string>& SplashScene::preloadPictureList() {
    static const std::vector<std::string>* list = new std::vector<std::string>(buildPictureList());
    return *list;
}

RefPtr<engine::Scene> SplashScene::scene() {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, but an empty one with nothing in
    // it to lead on to the menu.
    if (RefPtr<SplashScene> layer = create()) scene->addChild(layer);
    return scene;
}

RefPtr<SplashScene> SplashScene::create() {
    RefPtr<SplashScene> layer = engine::make<SplashScene>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool SplashScene::init() {
    if (!initWithColor({255, 255, 255, 255})) return false;
    auto* director = engine::Director::getInstance();
    origin_ = director->getVisibleOrigin();
    visibleSize_ = director->getVisibleSize();

    RefPtr<engine::Sprite> picture = engine::Sprite::create("res/A_Splash_page.png");
    picture->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(picture);

    RefPtr<engine::ui::LoadingBar> bar = engine::ui::LoadingBar::create("res/sliderProgress.png", 0);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(0.5f * visibleSize_.width, 0.1f * visibleSize_.height);
    bar->setScale(2.0f);
    // A plain pointer for later updates; the layer's child list keeps the bar alive.
    bar_ = bar.get();
    addChild(bar);
    TouchRipples::addTo(this);  // the splash answers no touch of its own

    preloadSounds();

    GameData* data = GameData::instance();
    // Clearing the flag at the end keeps this block from overwriting the player's own settings
    // once they have been changed.
    if (data->justInstalled()) {
        SoundManager* sound = SoundManager::getInstance();
        sound->setMusinEnable(true);
        sound->setSoundEnable(true);
        data->setVibrationStatus(false);
        data->setJustInstalled(false);
    }
    return true;
}

void SplashScene::addStep(std::function<void()> load) {
    // Counted as it is made: the bar's total is the number of steps that will run.
    ++stepTotal_;
    // The action is only stored here; gameLogic runs it. Loading and counting share one callback,
    // so the bar moves after the file has been handled, not before.
    steps_.push_back(engine::Sequence::create(engine::DelayTime::create(kStepSeconds),
                                              engine::CallFunc::create([this, load = std::move(load)] {
                                                  load();
                                                  updateProgressbar();
                                              })));
}

void SplashScene::preloadSounds() {
    // The lambda's reference binds to the string in the process-wide list, not to a loop variable,
    // so it is still valid when the step runs much later.
    for (const std::string& path : preloadSoundList())
        addStep([&path] { SoundManager::getInstance()->PreloadEffect(path); });
    runAction(engine::CallFunc::create([this] { preloadImages(); }));
}

void SplashScene::preloadImages() {
    const auto& pictures = preloadPictureList();
    // With a limit of 3 this takes the back arrow, icon_01 and icon_02. The second test guards
    // against a list shorter than the limit.
    for (std::size_t i = 0; i < kPicturesPreloaded && i < pictures.size(); ++i) {
        const std::string& path = pictures[i];
        addStep([&path] { (void)engine::TextureCache::instance().addImage(path); });
    }
    runAction(engine::CallFunc::create([this] { gameLogic(); }));
}

void SplashScene::gameLogic() {
    // On the web page the files arrive while the splash shows: the steps start once the
    // splash's and the menus' files are all there, and the bar's first half shows them come.
    if (!engine::Content::isReady(kFilesGroup)) {
        waitedForFiles_ = true;
        schedule(
            [this](float) {
                if (bar_) bar_->setPercent(50.0f * engine::Content::progress(kFilesGroup));
                if (!engine::Content::isReady(kFilesGroup)) return;
                // The timer must go before gameLogic is called again, or it would start the whole
                // sequence anew on its next tick. The second call finds the files ready and passes
                // the check above.
                unschedule("files");
                gameLogic();
            },
            "files");
        return;
    }
    std::vector<RefPtr<engine::FiniteTimeAction>> all(steps_.begin(), steps_.end());
    all.push_back(engine::DelayTime::create(kPauseSeconds));
    all.push_back(engine::CallFunc::create([] {
        // The menu is created only now, after the steps and the pause. If that gives null, the
        // splash stays on screen.
        if (RefPtr<engine::Scene> menu = MainScene::createScene()) engine::Director::getInstance()->replaceScene(menu);
    }));
    runAction(engine::Sequence::create(std::move(all)));
}

void SplashScene::updateProgressbar() {
    ++stepsDone_;
    // Whole-number division rounds down: with 107 steps, step 1 gives 0, step 54 gives 50 and step
    // 107 gives 100. After a wait for files the same steps give 50, 75 and 100, so the bar carries
    // on from the half it has already filled. A total of zero counts as complete and avoids
    // dividing by zero.
    int percent = stepTotal_ > 0 ? stepsDone_ * 100 / stepTotal_ : 100;
    if (waitedForFiles_) percent = 50 + percent / 2;
    if (bar_) bar_->setPercent(static_cast<float>(percent));
}
