#pragma once
// The settings popup a menu page opens when its settings button is held: over a dimmed
// backdrop, the layout "SettingLayer.csb" with switches for sound effects (tag 31), music
// (32) and vibration (33), the Parent Mode switch (37) and its info button (38), the
// maker's social page (39) and video channel (40), and a close button (35). Switches
// write through at once. The social page and the video channel lead out of the app: each
// first shows the grown-up gate (core/ParentGate.hpp) and opens only once it is passed. Closing dispatches "PopUp" (the page clears its popup-open flag)
// and removes the popup; "Close_Setting_Popup" closes it from outside.
//
// The popup does not claim touches outside its buttons. The layout's nodes belong to the
// scene graph; the popup keeps non-owning references. Main thread only.

#include "engine/Layer.hpp"
#include "engine/ui/Button.hpp"

#include <functional>
#include <string>
#include <vector>

class SettingLayer : public engine::LayerColor {
public:
    static constexpr const char* kClosedEvent = "PopUp";
    static constexpr const char* kCloseEvent = "Close_Setting_Popup";
    static constexpr const char* kLayout = "SettingLayer.csb";
    static constexpr const char* kParentModeOn = "res/P_settings/Parent-Mode_btn.png";
    static constexpr const char* kParentModeOff = "res/P_settings/Parent-Mode_btn_uncheck.png";

    // Null when the creation step fails.
    static engine::RefPtr<SettingLayer> create();
    [[nodiscard]] std::string_view className() const override { return "SettingLayer"; }

    SettingLayer();
    bool init() override;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Dispatches "PopUp", then leaves the parent with cleanup. Once only.
    void CloseSettingPopUp(engine::Ref* sender);
    // The native message box about Parent Mode.
    void ShowInfo();

private:
    void act(engine::ui::Widget* widget);
    // The grown-up gate over the popup; `wayOut` runs once it is passed.
    void openGate(std::function<void()> wayOut);

    std::vector<std::string> tracks_;
    engine::Node* layoutRoot_ = nullptr;
    engine::ui::Button* parentModeButton_ = nullptr;
    engine::ui::Button* infoButton_ = nullptr;
    bool closed_ = false;
};
