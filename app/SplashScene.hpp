#pragma once
// The splash: a white page with the splash picture and a loading bar, which preloads the
// sound effects and a few menu pictures one file per 0.05 s step (so the page keeps
// drawing and the bar moves while files load), applies the first-launch defaults, waits
// 1.0 s and hands over to menu page one. The bar counts the steps it actually performs,
// so it reaches 100 % at the last one.
//
// The steps are retained actions held in the step list until the splash goes. Where the
// files come while the app runs (the web page), the steps wait for the splash's and the
// menus' files (the content group "SplashScene") and the bar's first half shows them come.

#include "engine/Action.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/LoadingBar.hpp"

#include <string>
#include <vector>

class SplashScene : public engine::LayerColor {
public:
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kPauseSeconds = 1.0f;
    // The content group of the files the splash, the menu pages and the popup use.
    static constexpr const char* kFilesGroup = "SplashScene";
    // Of the preload pictures, the first ones that are preloaded.
    static constexpr std::size_t kPicturesPreloaded = 3;

    // The process-wide preload lists: 104 sounds and 15 menu pictures.
    static const std::vector<std::string>& preloadSoundList();
    static const std::vector<std::string>& preloadPictureList();

    static engine::RefPtr<engine::Scene> scene();
    // Null when the creation step fails.
    static engine::RefPtr<SplashScene> create();
    [[nodiscard]] std::string_view className() const override { return "SplashScene"; }

    bool init() override;

    void preloadSounds();
    void preloadImages();
    void gameLogic();
    void updateProgressbar();

    [[nodiscard]] int stepTotal() const { return stepTotal_; }
    [[nodiscard]] int stepsDone() const { return stepsDone_; }

    SplashScene() = default;

private:
    void addStep(std::function<void()> load);

    engine::Vec2 origin_;
    engine::Size visibleSize_;
    engine::ui::LoadingBar* bar_ = nullptr;
    int stepTotal_ = 0;
    int stepsDone_ = 0;
    bool waitedForFiles_ = false;
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps_;
};
