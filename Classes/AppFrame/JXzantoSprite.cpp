/*
 * Builds a badge of nine letter pictures and, in one of its two forms, a start button behind them.
 * Both create functions go through make, which stores radius and delay first because initSprite
 * reads them to place the letters and time their pulses. initMenu then adds the button and scales
 * the whole node in. A tap plays a sound and passes control to VWSpread.
 */
#include "AppFrame/JXzantoSprite.h"

#include "AppFrame/VWSpread.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Menu.h"

#include <cmath>

namespace {
const char* const kLetterPattern = "zanto/%d.png";
const char* const kStartNormal = "zanto/ui_start.png";
const char* const kStartPressed = "zanto/ui_start1.png";
const char* const kTapSound = "sub_button.mp3";
constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesPerRadian = 180.0f / kPi;
}  // namespace

JXzantoSprite* JXzantoSprite::make(float offsetAlpha, float radius, float animStartDelay, bool withButton) {
    auto* badge = new JXzantoSprite();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->setAnimStartDelay(animStartDelay);
    badge->setOffsetAlpha(offsetAlpha);
    badge->setRadius(radius);
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    badge->initSprite();
    if (withButton) badge->initMenu();
    badge->autorelease();
    return badge;
}

JXzantoSprite* JXzantoSprite::create() { return make(0.0f, kDefaultRadius, kDefaultAnimStartDelay, true); }

JXzantoSprite* JXzantoSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    return make(offsetAlpha, radius, animStartDelay, false);
}

engine::Size JXzantoSprite::getContentSize() const {
    // A badge without a button reports a default-constructed Size, whatever room its letters take.
    return _startButton ? _startButton->getContentSize() : engine::Size();
}

void JXzantoSprite::initSprite() {
    float widths[kLetterCount] = {};
    float total = 0.0f;  // the spaced width of the whole name
    for (int k = 0; k < kLetterCount; ++k) {
        engine::Sprite* letter = engine::Sprite::create(engine::StringUtils::format(kLetterPattern, k + 1));
        _letters[k] = letter;
        if (!letter) {
            engine::log("portal badge: letter %d has no picture", k + 1);
            // A letter without a picture keeps width 0 and a null entry, so its neighbours close
            // up and the second loop must test the pointer.
            continue;
        }
        letter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(letter);
        letter->setScale(0.0f);
        widths[k] = letter->getContentSize().width;
        total += kLetterSpacing * widths[k];
    }

    const float r = getRadius();
    const float d = getAnimStartDelay();
    float before = 0.0f;  // spaced width of the letters left of k, for the row
    float along = 0.0f;   // angle walked along the arc, for the arc
    const float span = r != 0.0f ? total / r : 0.0f;
    for (int k = 0; k < kLetterCount; ++k) {
        if (k == 0) {
            along = r != 0.0f ? widths[0] / (2 * r) : 0.0f;
        } else if (r != 0.0f) {
            // Half the two widths, times the spacing, is the distance between centres; dividing by
            // the radius makes it radians. Widths of 20 on radius 72 give 0.8 x 40 / 144 = 0.222.
            along += kLetterSpacing * (widths[k - 1] + widths[k]) / (2 * r);
        }
        engine::Sprite* letter = _letters[k];
        if (letter) {
            if (r == 0.0f) {
                letter->setPosition(engine::Vec2(-total / 2 + before + widths[k] / 2, 0.0f));
            } else {
                // The arc is centred on the top (pi/2) and walked from left to right, so the angle
                // falls as along grows. With nine widths of 20 on radius 72, span is 2 and the
                // first letter stands at 2.43 rad, turned by about -49 degrees.
                const float angle = (kPi / 2 - span / 2) + (span - along);
                letter->setPosition(engine::Vec2(r * std::cos(angle), r * std::sin(angle)));
                letter->setRotation((kPi / 2 - angle) * kDegreesPerRadian);
            }
            // The closing delay gives back what the stagger added, so every letter repeats after d
            // + 1.1 s and the wave keeps its order. With d = 1.4, the last letter waits 2.2 s,
            // pulses for 0.2 s and rests 0.1 s.
            const float wait = d + kLetterStagger * k;
            letter->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(wait), engine::ScaleTo::create(kLetterPulseSeconds, kLetterPulseScale),
                engine::ScaleTo::create(kLetterPulseSeconds, 1.0f), engine::DelayTime::create(d + kWaveTail - wait))));
        }
        before += kLetterSpacing * widths[k];
    }
}

void JXzantoSprite::initMenu() {
    _startButton = engine::MenuItemImage::create(kStartNormal, kStartPressed, this, &JXzantoSprite::openzantoClick);
    if (!_startButton) {
        engine::log("portal badge: no start button picture");
        return;
    }
    _startButton->setPosition(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::createWithItem(_startButton);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, kStartButtonZOrder);

    // The scale acts on the letters too, as they are children: at rest a pulse peak of 2.0 shows
    // as 1.6.
    setScale(0.0f);
    runAction(engine::Sequence::create(engine::DelayTime::create(kBadgeWaitSeconds),
                                       engine::ScaleTo::create(kBadgeGrowSeconds, 1.0f),
                                       engine::ScaleTo::create(kBadgeGrowSeconds, kBadgeRestScale)));
}

void JXzantoSprite::openzantoClick(engine::Ref*) {
    engine::AudioEngine::getInstance().playEffect(kTapSound);
    VWSpread::openzantoUrl();
}
