// One item in a hole of the whack game: a menu item that rises out of its hole, stays a moment
// and sinks back, and that a tap hits while it is fully out. A hit plays its animation and shows
// the points rising; the item is idle again once both have ended.
//
//   MiniGameWhackItem::createCardItem(normal, selected, disabled, callback)   idle and hidden
//   initCardPicType(type)         the type of the next wave, shield on
//   showPicture(file)             the normal and pressed picture
//   setInitPosition(p)            where it rests in its hole (also placed there)
//   goOut(offset, secondsPlayed)  rise, stay 2.0 s (1.5 s after 20 s of play, or a clock or a
//                                 bomb), then goIn(-offset)
//   goIn(offset)                  sink, then idle
//   bSelectedAndFadeOut()         the hit animation (a bomb: displayBoomAction)
//   displayScore()                the points (or the time change) rising from the hole; returns
//                                 the points
//   breakShield()                 a shielded coin's first tap
//   state / type / out / shield / scoreShown / fadeDone, getInitPosition, getPointsNode
//   dynamicValue(x) / isPair(other)   no caller: x itself; whether two items have one type
//
// States: kIdle (hidden in the hole), kMoving (rising, sinking or hit), kOut (tappable).
#pragma once

#include <string>

#include "MiniGames/WhackBoo/WhackTypes.h"
#include "engine/scene/MenuItemImage.h"

class MiniGameWhackItem : public engine::MenuItemImage {
public:
    static constexpr int kOut = 0;
    static constexpr int kIdle = 1;
    static constexpr int kMoving = 2;

    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kStaySeconds = 2.0f;
    static constexpr float kShortStaySeconds = 1.5f;
    static constexpr int kShortStayAfterSeconds = 20;
    static constexpr float kHitStepSeconds = 0.1f;
    static constexpr float kHitScale = 1.4f;
    static constexpr float kBoomScale = 1.1f;
    static constexpr float kPointsRise = 70.0f;
    static constexpr float kPointsRiseSeconds = 0.3f;
    static constexpr float kPointsStaySeconds = 0.5f;
    static constexpr float kPointsFadeSeconds = 0.1f;

    static MiniGameWhackItem* createCardItem(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Callback callback);
    virtual bool initSprite();

    void initCardPicType(whackType type);
    void showPicture(const std::string& file);
    void setInitPosition(const engine::Vec2& p);
    const engine::Vec2& getInitPosition() const { return _initPosition; }

    void goOut(const engine::Vec2& offset, int secondsPlayed);
    void goIn(const engine::Vec2& offset);
    void bSelectedAndFadeOut();
    int displayScore();
    void displayBoomAction();
    void breakShield();
    static float dynamicValue(float x) { return x; }
    bool isPair(const MiniGameWhackItem* other) const { return other && other->_type == _type; }

    void goOutCallBack();
    void goOutCallBackEnd();
    void goInCallBack();
    void bSelectedAndFadeOutCallBack();
    void displayScoreEndCallBack(engine::Node* container);

    int getState() const { return _state; }
    whackType getType() const { return _type; }
    bool isOut() const { return _out; }
    void setOut(bool out) { _out = out; }
    bool hasShield() const { return _shield; }
    bool isScoreShown() const { return _scoreShown; }
    bool isFadeDone() const { return _fadeDone; }
    engine::Node* getPointsNode() const { return _points; }

protected:
    MiniGameWhackItem() = default;

private:
    void resetAfterHit();
    engine::Node* makeCoinPoints(int points) const;
    engine::Node* makeTimePoints(bool more) const;

    engine::Vec2 _initPosition;
    engine::Vec2 _outOffset;
    int _state = kIdle;
    whackType _type = kWhackNoType;
    bool _out = false;
    bool _shield = true;
    bool _scoreShown = true;
    bool _fadeDone = true;
    engine::Node* _points = nullptr;  // the rising points, a child while shown
};
