// The portal badge: the portal's nine letters stand on an arc (or in a row) above a start button
// and pulse one after another in a wave; the button asks the Java layer to open the portal. The
// badge grows in after 1 s and settles at 0.8 by 1.4 s, when the wave begins.
//
//   JXzantoSprite::create()                          letters on the 72-point arc and the start button
//   JXzantoSprite::create(offsetAlpha, radius, delay) letters only (radius 0: a straight row)
//   getRadius/setRadius, getOffsetAlpha/setOffsetAlpha, getAnimStartDelay/setAnimStartDelay
//   initSprite() / initMenu()                         build the letters / the start button
//   openzantoClick(sender)                            tap sound, then the Java layer opens the portal
//   getLetter(k) / getStartButton()                   the parts (tests, placement)
//   getContentSize()                                  the start button's (nothing without one)
#pragma once

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class JXzantoSprite : public engine::Node {
public:
    static constexpr int kLetterCount = 9;
    static constexpr float kDefaultRadius = 72.0f;
    static constexpr float kDefaultAnimStartDelay = 1.4f;
    static constexpr float kLetterSpacing = 0.8f;  // share of a letter's width that its neighbour keeps
    static constexpr float kLetterStagger = 0.1f;  // seconds between neighbouring letters' pulses
    static constexpr float kLetterPulseSeconds = 0.1f;
    static constexpr float kLetterPulseScale = 2.0f;
    static constexpr float kWaveTail = 0.9f;  // the period is the start delay plus this plus the pulse
    static constexpr float kBadgeWaitSeconds = 1.0f;
    static constexpr float kBadgeGrowSeconds = 0.2f;
    static constexpr float kBadgeRestScale = 0.8f;
    static constexpr int kStartButtonZOrder = -1;

    static JXzantoSprite* create();
    static JXzantoSprite* create(float offsetAlpha, float radius, float animStartDelay);

    bool init() override { return true; }
    engine::Size getContentSize() const override;

    virtual float getRadius() const { return _radius; }
    virtual void setRadius(float radius) { _radius = radius; }
    virtual float getOffsetAlpha() const { return _offsetAlpha; }
    virtual void setOffsetAlpha(float alpha) { _offsetAlpha = alpha; }
    virtual float getAnimStartDelay() const { return _animStartDelay; }
    virtual void setAnimStartDelay(float delay) { _animStartDelay = delay; }

    void initSprite();
    void initMenu();
    void openzantoClick(engine::Ref* sender);

    engine::Sprite* getLetter(int k) const { return k >= 0 && k < kLetterCount ? _letters[k] : nullptr; }
    engine::MenuItemImage* getStartButton() const { return _startButton; }

private:
    JXzantoSprite() = default;
    static JXzantoSprite* make(float offsetAlpha, float radius, float animStartDelay, bool withButton);

    engine::Sprite* _letters[kLetterCount] = {};
    float _radius = kDefaultRadius;
    float _offsetAlpha = 0.0f;
    float _animStartDelay = kDefaultAnimStartDelay;
    engine::MenuItemImage* _startButton = nullptr;
};
