/*
 * Builds the brick breaker's field and keeps the counts that end a play. init measures the
 * pictures, places the paddle, first ball, bricks, walls and hidden items, and fills _field, which
 * balls and bricks read as they step. Those objects report back through loseBall, brickBroken and
 * dropItem, which change the counts. update ends the play when no ball or no brick is left, while
 * touches steer the paddle and launch the rocket.
 */
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"

#include <cmath>
#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/Brick.h"
#include "MiniGames/BreakOut/Plate.h"
#include "MiniGames/BreakOut/PropElement.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace BreakOut;
using MiniGamePlayProtocol::kPlayOver;
using MiniGamePlayProtocol::kPlayPanelShown;

namespace {

constexpr const char* kBrickSizePicture = "zhuankuai1.png";
constexpr const char* kBarPicture = "tiao.png";
constexpr int kLaunchPercentMax = 99;
constexpr float kQuarterTurn = 90.0f;

std::string picture(const std::string& name) { return MiniGameUtil::getBreakOutPath(name); }

const bool kRegisteredAtLoad = MiniGameBreakOutScene::registerInFrame();

}  // namespace

MiniGameBreakOutScene::MiniGameBreakOutScene() : _play(kMiniGameBreakOut) {}

bool MiniGameBreakOutScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameBreakOut, &MiniGameBreakOutScene::scene);
}

MiniGameBreakOutScene* MiniGameBreakOutScene::create() {
    MiniGameBreakOutScene* p = new (std::nothrow) MiniGameBreakOutScene();
    if (p && p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// No start overlay: the play state is 0 from construction.
Scene* MiniGameBreakOutScene::scene() {
    MiniGameBreakOutScene* layer = create();
    if (!layer) {
        logError("brick breaker: the game could not be set up");
        return nullptr;
    }
    return layer->_play.assembleScene(layer);
}

bool MiniGameBreakOutScene::readPictureSizes() {
    Texture2D* brick = TextureCache::getInstance()->addImage(picture(kBrickSizePicture));
    Texture2D* bar = TextureCache::getInstance()->addImage(picture(kBarPicture));
    if (!brick || !bar) return false;
    _field.brick = brick->getContentSize();
    _field.bar = bar->getContentSize();
    // Empty pictures are refused here: the brick's size lays out the whole field, and bar.width is
    // a divisor in addWalls.
    return _field.brick.width > 0 && _field.brick.height > 0 && _field.bar.width > 0 && _field.bar.height > 0;
}

// The creation order is the order of the per-frame steps: paddle, first ball, bricks row by row,
// the two items, then this layer; balls and rockets made later step after them.
bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    const Size design = MiniGameUtil::designSize();
    _field.width = design.width;
    _field.height = design.height;
    if (!readPictureSizes()) {
        logError("brick breaker: the brick or bar picture is missing or empty");
        return false;
    }

    _paddle = Plate::create(this);
    if (!_paddle) return false;
    _field.paddle = _paddle->getContentSize();
    // The paddle rests on the bar: with a bar 10 high and a paddle 40 high, its centre is at 30
    // and bottomLine comes to 42.
    _paddle->setPosition(_field.width / 2, _field.bar.height + _field.paddle.height / 2);
    addChild(_paddle.get(), kPaddleZ);
    _field.bottomLine = _field.bar.height + kBottomLineOfPaddle * _field.paddle.height;

    // The ball starts from the paddle's place and size, so the paddle must be set up first.
    // AddBallToScene returns nothing; a list that is still empty shows that it failed.
    AddBallToScene();
    if (_balls.empty()) return false;

    // The colours must be mapped before InitBrickMatrix, which builds the picture names from the
    // map.
    for (int value = 1; value <= kBreakOutColours; ++value) _colourMap[value] = confirmColorId();
    InitBrickMatrix();

    _extraBallItem = PropElement::create(this, kPropExtraBall);
    _rocketItem = PropElement::create(this, kPropRocketItem);
    if (!_extraBallItem || !_rocketItem) return false;
    // One item of each kind is made now, hidden, and used again for each fall of that kind.
    for (PropElement* item : {_extraBallItem.get(), _rocketItem.get()}) {
        item->setVisible(false);
        addChild(item, kItemZ);
    }
    _extraBallsLeft = kDropsPerKind;
    _rocketsLeft = kDropsPerKind;

    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// Draws a colour picture that no earlier call has taken; five calls give a random order of 1 to 5.
int MiniGameBreakOutScene::confirmColorId() {
    bool anyLeft = false;
    // With every colour taken the drawing loop below would not end, so this is checked first.
    for (bool used : _colourUsed) anyLeft = anyLeft || !used;
    if (!anyLeft) {
        logError("brick breaker: every colour is drawn already");
        return 1;
    }
    int i;
    do {
        i = createRandomInt(0, kBreakOutColours - 1);
    } while (_colourUsed[i]);
    _colourUsed[i] = true;
    return i + 1;
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) const {
    return breakOutCellColour(layout, row, column) != 0;
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    return getColourPicture(breakOutCellColour(layout, row, column));
}

int MiniGameBreakOutScene::getColourPicture(int colourValue) const {
    return colourValue >= 1 && colourValue <= kBreakOutColours ? _colourMap[colourValue] : 0;
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    _layout = createRandomInt(0, kBreakOutLayouts - 1);
    const Size brick = _field.brick;
    // The 12 columns are centred: with a width of 640 and bricks 50 wide, left is 20 and right is
    // 620.
    _field.left = (_field.width - kBreakOutColumns * brick.width) / 2;
    _field.right = _field.left + kBreakOutColumns * brick.width;
    _field.top = _field.height - kTopMargin;
    _field.dropLine = _field.top - kNoDropRows * brick.height;

    for (int i = 0; i < breakOutLayoutRows(_layout); ++i) {
        for (int j = 0; j < kBreakOutColumns; ++j) {
            if (!isExistBrick(_layout, i, j)) continue;
            const std::string name = StringUtils::format("zhuankuai%d.png", getColorMatrixId(_layout, i, j));
            Brick* b = Brick::create(this, picture(name));
            if (!b) {
                logError("brick breaker: no brick picture %s", name.c_str());
                continue;
            }
            // The wall starts half a brick under the top, so row i has its centre i + 1 brick
            // heights below it. Row 5 then lies on dropLine itself and, by the strict test in
            // CreateProp, drops nothing; row 6 is the first that can.
            b->setPosition(_field.left + (j + 0.5f) * brick.width,
                           _field.top - brick.height / 2 - (i + 0.5f) * brick.height);
            addChild(b, kBrickZ);
            // Only bricks that were made are counted, so one that failed to load cannot keep the
            // count from reaching 0.
            ++_bricksLeft;
        }
    }
    addWalls();
}

// These sprites are only the picture of the walls: the balls bounce by the edges in _field.
void MiniGameBreakOutScene::addWalls() {
    const Size bar = _field.bar;
    auto wall = [this](float x, float y) {
        Sprite* s = Sprite::create(picture(kBarPicture));
        if (s) {
            s->setPosition(x, y);
            addChild(s, kWallZ);
        }
        return s;
    };
    if (Sprite* top = wall(_field.width / 2, _field.top)) top->setScaleY(kWallThickness);
    wall(_field.width / 2, bar.height / 2);
    const float length = _field.top - _field.bottomLine + 2 * bar.height;
    const float y = _field.bottomLine + length / 2;
    // Turned upright and doubled in thickness, a bar reaches bar.height to each side of its
    // centre, so its inner edge falls on left or right.
    for (float x : {_field.left - bar.height, _field.right + bar.height}) {
        if (Sprite* side = wall(x, y)) {
            side->setScaleX(length / bar.width + kSideWallExtraBars);
            side->setScaleY(kWallThickness);
            side->setRotation(kQuarterTurn);
        }
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = Ball::create(this);
    if (!ball) {
        logError("brick breaker: no ball picture");
        return;
    }
    // The first ball fixes the ball size used by the wall tests. It must be stored before the
    // position below, which is measured in it.
    if (_balls.empty()) _field.ball = ball->getContentSize();
    ball->setPosition(_paddle->getPositionX(),
                      _field.bar.height + _field.paddle.height + kBallStartLift * _field.ball.height);
    addChild(ball, kBallZ, kBallTagBase + getBallsMade());
    const int r = createRandomInt(0, kLaunchPercentMax);
    // An r of 49 draws 25 to 75 degrees and 50 draws 115 to 165, so a launch goes upwards but
    // never straight up.
    const int degrees = r <= kLaunchRightPercent ? createRandomInt(kLaunchRightMin, kLaunchRightMax)
                                                 : createRandomInt(kLaunchLeftMin, kLaunchLeftMax);
    ball->launch(breakOutLaunchRadians(degrees));
    _balls.pushBack(ball);
    ++_ballsLeft;
}

void MiniGameBreakOutScene::loseBall(Ball* ball) {
    // A second report of the same ball must not lower _ballsLeft again, since reaching 0 ends the
    // play.
    if (!ball || ball->isLost()) return;
    ball->markLost();
    --_ballsLeft;
}

void MiniGameBreakOutScene::brickBroken() {
    --_bricksLeft;
    _play.addScore(1);
}

// The supply is paid when an item falls, not when it is caught, so a missed one is gone.
void MiniGameBreakOutScene::dropItem(PropKind kind, const Vec2& position) {
    if (kind == kPropExtraBall && _extraBallsLeft > 0) {
        _extraBallItem->fallFrom(position);
        --_extraBallsLeft;
    } else if (kind == kPropRocketItem && _rocketsLeft > 0) {
        _rocketItem->fallFrom(position);
        --_rocketsLeft;
    }
}

void MiniGameBreakOutScene::itemCaught(PropElement* item) {
    if (item->getKind() == kPropExtraBall) {
        AddBallToScene();
    } else if (item->getKind() == kPropRocketItem) {
        addRocket();
    }
}

void MiniGameBreakOutScene::addRocket() {
    if (_rocket) return;  // one rocket at a time; its item cannot fall meanwhile
    PropElement* rocket = PropElement::create(this, kPropRocket);
    if (!rocket) {
        logError("brick breaker: no rocket picture");
        return;
    }
    rocket->setPosition(_paddle->getPositionX(), _field.paddle.height + rocket->getContentSize().height / 2);
    addChild(rocket, kItemZ, kRocketTag);
    // The pointer and the flag are set together here and cleared together in rocketLeft; an empty
    // _rocket is what lets the next one in.
    _rocket = rocket;
    _rocketOnField = true;
}

void MiniGameBreakOutScene::rocketLeft() {
    _rocket.reset();
    _rocketOnField = false;
}

// Runs after every object of the field: the end is seen in the frame it happens, the panel
// comes in the next.
void MiniGameBreakOutScene::update(float) {
    if (_play.isPlaying()) {
        _play.reportScore();
        if (_ballsLeft == 0 || _bricksLeft == 0) _play.markOver();
    } else if (_play.state() == kPlayOver) {
        _play.endPlay(getParent(), this, kPlayPanelShown);
    }
}

bool MiniGameBreakOutScene::onTouchBegan(Touch* touch, Event*) {
    if (!_play.isPlaying()) return true;
    const Vec2 at = touch->getLocation();
    // With a height of 1000 a touch must be above 300 to launch; a lower one can only steer.
    if (at.y > kRocketTouchOfHeight * _field.height && _rocketOnField && _rocket) _rocket->launch();
    // The paddle follows one finger; a second one (a rocket launch, say) must not make it jump.
    if (_paddleTouch == kNoPaddleTouch) {
        _paddleTouch = touch->getID();
        _lastTouch = at;
    }
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(Touch* touch, Event*) {
    if (!_play.isPlaying() || touch->getID() != _paddleTouch) return;
    const Vec2 at = touch->getLocation();
    const float half = _field.paddle.width / 2;
    const float lowest = _field.left + half;
    const float highest = _field.right - half;
    // The paddle moves by the finger's travel, not to the finger: with the paddle at 300, a move
    // from 100 to 130 gives 330.
    float x = _paddle->getPositionX() + (at.x - _lastTouch.x);
    // A paddle wider than the field stays in its middle rather than in an empty range.
    if (lowest > highest) {
        x = (_field.left + _field.right) / 2;
    } else {
        x = std::fmin(std::fmax(x, lowest), highest);
    }
    _paddle->setPositionX(x);
    // Stored even when the paddle was held at a wall, so it turns back as soon as the finger does.
    _lastTouch = at;
}

void MiniGameBreakOutScene::onTouchEnded(Touch* touch, Event*) {
    // Only the steering finger frees the paddle; lifting another one leaves the steering as it is.
    if (touch->getID() == _paddleTouch) _paddleTouch = kNoPaddleTouch;
}
void MiniGameBreakOutScene::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void MiniGameBreakOutScene::onEnter() {
    MiniGameBaseLayer::onEnter();
    // A finger lifted while the layer was covered (the pause screen) never reported its end.
    _paddleTouch = kNoPaddleTouch;
}

void MiniGameBreakOutScene::ToResult() { _play.toResult(); }
