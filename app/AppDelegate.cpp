/*
 * Ties the application's life-cycle calls to the director, the sound manager and the scene
 * registry. The constructor fills the registry and the hooks of the menu pages and games, so both
 * are in place before launching runs the splash. The resume track list is filled once there and
 * read on each return to the foreground.
 */
#include "app/AppDelegate.hpp"

#include "app/GameIcons.hpp"
#include "app/SplashScene.hpp"
#include "core/SoundLists.hpp"
#include "core/GameData.hpp"
#include "core/SoundManager.hpp"
#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneRegistry.hpp"
#include "games/frame/GameFrame.hpp"
#include "menus/MainScene.hpp"
#include "menus/MainScene2.hpp"
#include "menus/MenuPage.hpp"

#include <cstdlib>

AppDelegate::AppDelegate()
    : resumeTracks_(sounds::backgroundTracks()) {
    registerScenes();
    SoundManager::getInstance()->reload();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::registerScenes() {
    engine::SceneRegistry::add("SplashScene", [] { return SplashScene::scene(); });
    engine::SceneRegistry::add("MainScene", [] { return MainScene::createScene(); });
    engine::SceneRegistry::add("MainScene2", [] { return MainScene2::createScene(); });
    registerGameScenes();
    // The menu pages open the games of this table; they know no game themselves.
    MenuPage::setGameOpener(openGameForIcon);
    // An icon without a built game gives an empty group name, since gameForIcon returns null for
    // it.
    MenuPage::setGameGroups([](int page, int iconTag) {
        const GameEntry* game = gameForIcon(page, iconTag);
        return game ? std::string(game->layerClass) : std::string();
    });
    // The games go back to the menu pages, which they do not know either.
    GameFrame::setMenuPageMaker(createMenuPage);
}

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::View::createWithRect("Plumbrook", {0, 0, 768, 1280}, 1.0f));
    // This has to come before SplashScene::scene(), whose init places the picture and the bar from
    // the director's visible size. Exact fit scales each axis on its own, so a view of another
    // shape is filled but stretched.
    director->setDesignResolutionSize(768, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    engine::Resources::instance().addSearchPath("res");
    director->runWithScene(SplashScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    SoundManager* sound = SoundManager::getInstance();
    sound->stopMusic();
    sound->StopAllSoundEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    SoundManager* sound = SoundManager::getInstance();
    // lrand48() is never negative, so the index runs from 0 to 4 (13 gives 3); the track list must
    // therefore hold at least five entries.
    sound->playMusic(resumeTracks_[static_cast<std::size_t>(lrand48() % 5)], true);
    sound->SetBGVolume(0.3f);
}

bool AppDelegate::locksWindow() const { return GameData::instance()->isParentMode(); }
