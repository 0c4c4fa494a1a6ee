// The more-apps button: pulses every 2.4 s and asks the Java layer for its more-apps page.
//
//   JXMoreAppsSprite::create()
//   toMore(sender)            tap sound, then the Java layer shows the page
//   setMoreAppsMenu(dt)       visible exactly when the Java layer has more apps to show
//   getButton()               the button
//   getContentSize()          the button's
#pragma once

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"

class JXMoreAppsSprite : public engine::Node {
public:
    static constexpr float kPulseStepSeconds = 0.1f;
    static constexpr float kPulseBig = 1.2f;
    static constexpr float kPulseSmall = 0.8f;
    static constexpr float kPulseRestSeconds = 2.0f;

    static JXMoreAppsSprite* create();

    bool init() override;
    engine::Size getContentSize() const override;

    void toMore(engine::Ref* sender);
    void setMoreAppsMenu(float dt);

    engine::MenuItemImage* getButton() const { return _button; }

private:
    JXMoreAppsSprite() = default;

    engine::MenuItemImage* _button = nullptr;
};
