/*
 * Carries one reusable item through its states with chained actions, whose callbacks change the
 * state as each step ends. goOut queues the rise, the stay and the call that starts the sinking. A
 * hit stops that chain and starts two separate animations, one on the item and one on the points
 * node; each sets a flag at its end, and the later one puts the item back to idle. Both ways back
 * to idle clear the type and the out flag, so that the next wave can deal the item again.
 */
#include "MiniGames/WhackBoo/MiniGameWhackItem.h"

#include <cstdio>
#include <new>

#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/WhackBoo/WhackFadingNode.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Shares of the item's own size, as the points are its children.
constexpr float kPointsXOfWidth = 0.5f;
constexpr float kPointsYOfHeight = 0.8f;
constexpr float kTimeLabelXOfWidth = 0.45f;
constexpr float kClockIconScale = 0.8f;

std::string picture(const std::string& name) { return MiniGameUtil::getWhackBooPath(name); }

}  // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, Callback callback) {
    MiniGameWhackItem* item = new (std::nothrow) MiniGameWhackItem();
    if (item && item->initWithFiles(normal, selected, disabled, std::move(callback)) && item->initSprite()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MiniGameWhackItem::initSprite() {
    _state = kIdle;
    _type = kWhackNoType;
    _shield = true;
    _out = false;
    // Both flags true means that no hit animation is pending.
    _scoreShown = true;
    _fadeDone = true;
    return true;
}

// The shield is renewed at every deal because breakShield may have removed it last time. It is set
// for all types, though only the shielded coin's tap asks for it.
void MiniGameWhackItem::initCardPicType(whackType type) {
    _shield = true;
    _type = type;
}

void MiniGameWhackItem::showPicture(const std::string& file) {
    // Two sprites are made because a node can have only one parent. If either fails, the item
    // keeps both of its old pictures.
    Sprite* normal = Sprite::create(file);
    Sprite* pressed = Sprite::create(file);
    if (!normal || !pressed) {
        logError("whack: no picture %s", file.c_str());
        return;
    }
    setNormalImage(normal);
    setSelectedImage(pressed);
}

void MiniGameWhackItem::setInitPosition(const Vec2& p) {
    _initPosition = p;
    setPosition(p);
}

void MiniGameWhackItem::goOut(const Vec2& offset, int secondsPlayed) {
    // Kept so that goOutCallBackEnd can move the item back by the same distance.
    _outOffset = offset;
    setVisible(true);
    _state = kMoving;
    // The limit itself still counts as long: a coin sent out at second 20 stays 2.0 s, at second
    // 21 only 1.5 s. With 0.3 s each way a long visit takes 2.6 s, more than two wave intervals of
    // 1.2 s.
    const bool shortStay = secondsPlayed > kShortStayAfterSeconds || _type == kWhackClock || _type == kWhackBomb;
    runAction(Sequence::create(Spawn::create(ScaleTo::create(kMoveSeconds, 1.0f), MoveBy::create(kMoveSeconds, offset)),
                               CallFunc::create(this, &MiniGameWhackItem::goOutCallBack),
                               DelayTime::create(shortStay ? kShortStaySeconds : kStaySeconds),
                               CallFunc::create(this, &MiniGameWhackItem::goOutCallBackEnd)));
}

// Only from here on does a tap count; during the rise the state is kMoving.
void MiniGameWhackItem::goOutCallBack() { _state = kOut; }

void MiniGameWhackItem::goOutCallBackEnd() { goIn(Vec2(-_outOffset.x, -_outOffset.y)); }

void MiniGameWhackItem::goIn(const Vec2& offset) {
    // Closes the item to taps as soon as it starts to sink.
    _state = kMoving;
    runAction(Sequence::create(Spawn::create(ScaleTo::create(kMoveSeconds, 0.0f), MoveBy::create(kMoveSeconds, offset)),
                               CallFunc::create(this, &MiniGameWhackItem::goInCallBack)));
}

// No position is set here: the move down undoes the move up, 140 each way, so the item is back at
// its resting place.
void MiniGameWhackItem::goInCallBack() {
    _state = kIdle;
    _type = kWhackNoType;
    _out = false;
    setVisible(false);
}

// The type stays that of a shielded coin although the picture is now a plain one, so the next tap
// still pays for a shielded coin. The running stay is not restarted.
void MiniGameWhackItem::breakShield() {
    _shield = false;
    showPicture(picture(WhackBoo::kPlainCoinPicture));
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (_type == kWhackBomb) {
        displayBoomAction();
        return;
    }
    _state = kMoving;
    // Left running, the chain would call goOutCallBackEnd in the middle of the hit and send the
    // item down while it fades.
    stopAllActions();  // the stay and the sinking
    _fadeDone = false;
    // Three steps of 0.1 s end after 0.3 s, while the points take 0.3 + 0.5 + 0.1 = 0.9 s, so
    // normally the points finish last and reset the item.
    runAction(Sequence::create(ScaleTo::create(kHitStepSeconds, kHitScale), ScaleTo::create(kHitStepSeconds, 1.0f),
                               FadeOut::create(kHitStepSeconds),
                               CallFunc::create(this, &MiniGameWhackItem::bSelectedAndFadeOutCallBack)));
}

void MiniGameWhackItem::displayBoomAction() {
    _state = kMoving;
    stopAllActions();
    showPicture(picture(WhackBoo::kBoomPicture));
    _fadeDone = false;
    // The explosion grows from nothing, where a coin or clock swells from its present size.
    setScale(0.0f);
    runAction(Sequence::create(ScaleTo::create(kHitStepSeconds, kBoomScale), ScaleTo::create(kHitStepSeconds, 1.0f),
                               FadeOut::create(kHitStepSeconds),
                               CallFunc::create(this, &MiniGameWhackItem::bSelectedAndFadeOutCallBack)));
}

Node* MiniGameWhackItem::makeCoinPoints(int points) const {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(picture("h_"));
    // Room for any 32-bit number: at most 11 characters and the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", points);
    label->setTextWithSpace(text, 0.0f, kMiniGameLabelFromFile, kMiniGameLabelCenter);
    const Size size = getContentSize();
    label->setPosition(size.width * kPointsXOfWidth, size.height * kPointsYOfHeight);
    return label;
}

Node* MiniGameWhackItem::makeTimePoints(bool more) const {
    Node* group = Node::create();
    const Size size = getContentSize();
    if (Sprite* clock = Sprite::create(MiniGameUtil::getUICommonPath("clock.png"))) {
        clock->setScale(kClockIconScale);
        clock->setPosition(size.width * kPointsXOfWidth - clock->getContentSize().width * 0.5f,
                           size.height * kPointsYOfHeight);
        group->addChild(clock);
    }
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(picture(""));
    label->mapTextWithImageName("+", picture("jia.png"));
    label->mapTextWithImageName("-", picture("jian.png"));
    label->mapTextWithImageName("s", picture("s.png"));
    char text[16];
    // Whole seconds only, as the division drops a remainder; a shift of five seconds reads "+5s"
    // or "-5s".
    std::snprintf(text, sizeof text, more ? "+%ds" : "-%ds", WhackBoo::kTimeShiftFrames / 60);
    label->setTextWithSpace(text, 0.0f, kMiniGameLabelFromFile, kMiniGameLabelLeft);
    float signHalfHeight = 0.0f;
    // This sprite is made only to be measured: the label is lowered by half its height, or not at
    // all if the picture is missing.
    if (Sprite* sign = Sprite::create(picture("jia.png"))) signHalfHeight = sign->getContentSize().height * 0.5f;
    label->setPosition(size.width * kTimeLabelXOfWidth, size.height * kPointsYOfHeight - signHalfHeight);
    group->addChild(label);
    return group;
}

// Clocks and bombs show their time change, but the value returned is still their points, 5 or -5,
// for the caller to add.
int MiniGameWhackItem::displayScore() {
    const int points = WhackBoo::pointsFor(_type);
    WhackFadingNode* container = WhackFadingNode::create();
    container->setPosition(Vec2::ZERO);
    if (_type == kWhackClock || _type == kWhackBomb) {
        container->addChild(makeTimePoints(_type == kWhackClock));
    } else {
        container->addChild(makeCoinPoints(points));
    }
    // The item keeps one points node at a time, so an older one is removed before its pointer is
    // overwritten.
    if (_points) _points->removeFromParentAndCleanup(true);
    _points = container;
    addChild(container);
    _scoreShown = false;
    container->runAction(Sequence::create(MoveBy::create(kPointsRiseSeconds, Vec2(0, kPointsRise)),
                                          DelayTime::create(kPointsStaySeconds), FadeOut::create(kPointsFadeSeconds),
                                          CallFuncN::create(this, &MiniGameWhackItem::displayScoreEndCallBack)));
    return points;
}

void MiniGameWhackItem::bSelectedAndFadeOutCallBack() {
    _fadeDone = true;
    // Resetting now would hide the item, and the points with it, while they are still rising.
    if (_scoreShown) resetAfterHit();
}

void MiniGameWhackItem::displayScoreEndCallBack(Node* container) {
    _scoreShown = true;
    if (container) container->removeFromParentAndCleanup(true);
    // Cleared only if it still names this container, so a newer points node is not forgotten.
    if (container == _points) _points = nullptr;
    if (_fadeDone) resetAfterHit();
}

// A hit cuts the sinking short and ends faded out, so position and opacity must be restored by
// hand. Clearing the out flag makes the item available to initWhackType again.
void MiniGameWhackItem::resetAfterHit() {
    _state = kIdle;
    setPosition(_initPosition);
    setOpacity(255);
    _type = kWhackNoType;
    _out = false;
    setVisible(false);
}
