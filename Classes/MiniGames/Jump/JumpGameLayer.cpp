/*
 * Lays out the climb ahead of the figure and turns the device's tilt into its sideways speed.
 * Set-up runs in two steps, and only a layer that passed both is handed out, so the frame code can
 * use the figure without a null check. The sensor callback merely stores a reading; the next
 * update applies it, then tops up the pads. The next pattern height links the pad code: laying a
 * pattern starts from it and pushes it up, and comparing it with the figure's height tells whether
 * more is needed.
 */
#include "MiniGames/Jump/JumpGameLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Jump/JumpPadPatterns.h"
#include "MiniGames/Jump/JumpRules.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Director.h"

using namespace engine;
using namespace Jump;

namespace {

constexpr const char* kPadSizePicture = "d10.png";
constexpr int kPadPictureMin = 1, kPadPictureMax = 16;
constexpr int kFirstPatternMin = 0, kFirstPatternMax = 5;
constexpr float kHalf = 0.5f;

std::string picture(const std::string& name) { return MiniGameUtil::getJumpPath(name); }

}  // namespace

JumpGameLayer* JumpGameLayer::createLevel(JumpPlayDelegate* play) {
    JumpGameLayer* p = new (std::nothrow) JumpGameLayer();
    if (p && p->initWithPlay(play) && p->loadLevel()) {
        p->autorelease();
        return p;
    }
    // Reached with null or a half-made layer; autorelease is called only on success, so this
    // delete is the one release.
    delete p;
    return nullptr;
}

bool JumpGameLayer::initWithPlay(JumpPlayDelegate* play) {
    if (!Layer::init()) return false;
    _play = play;
    _design = MiniGameUtil::designSize();
    _nextPatternHeight = _design.height * kFirstPatternOfHeight;
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    scheduleUpdate();
    _accelerometerWanted = true;
    setAccelerometerInterval(Director::getInstance()->getAnimationInterval());
    setAccelerometerEnabled(true);
    readPadSize();
    return true;
}

// Every pad is spaced by the size of one picture, whatever picture it shows.
void JumpGameLayer::readPadSize() {
    if (Sprite* probe = Sprite::create(picture(kPadSizePicture))) {
        _padSize = probe->getContentSize();
    } else {
        logError("jump: no %s to size the pads by", kPadSizePicture);
    }
}

bool JumpGameLayer::loadLevel() {
    _figure = Jumper::create(this);
    if (!_figure) {
        logError("jump: the figure could not be made");
        return false;
    }
    // Must come before InitMatrix, whose open-screen test reads the figure's height. With a design
    // height of 960 the figure starts at 76.8 and the first pattern at 480.
    _figure->setPosition(_design.width * kStartXOfWidth, _design.height * kStartYOfHeight);
    addChild(_figure, kFigureZ);

    _follow = BRFollow::create(_figure, Rect(0, 0, _design.width, jumpWorldHeight(_design.height)));
    if (!_follow) return false;
    runAction(_follow);
    _follow->step(0);

    InitMatrix();
    loadClouds();
    return true;
}

void JumpGameLayer::loadClouds() {
    const int count = createRandomInt(kCloudCountMin, kCloudCountMax);
    float height = _design.height * kCloudFirstOfHeight;
    for (int i = 0; i < count; ++i) {
        const int number = createRandomInt(kCloudPictureMin, kCloudPictureMax);
        GameElement* cloud = GameElement::createCloud(this, picture(StringUtils::format("yun%d.png", number)));
        const float pictureHeight = cloud ? cloud->getPictureSize().height : 0.0f;
        // The height grows even for a cloud that could not be made, and x is drawn before the
        // skip, so a missing picture does not shift the later random draws.
        height += Random::rand01() * _design.height * kCloudSpacingOfHeight + pictureHeight;
        const float x = Random::rand01() * _design.width * kCloudXRangeOfWidth + _design.width * kCloudXStartOfWidth;
        if (!cloud) continue;
        cloud->setPosition(x, height);
        addChild(cloud, kCloudZ);
    }
}

void JumpGameLayer::onEnter() {
    Layer::onEnter();
    if (_accelerometerWanted) setAccelerometerEnabled(true);
}

// The sensor is switched off whenever the game is not on screen (paused, left, or gone).
void JumpGameLayer::onExit() {
    setAccelerometerEnabled(false);
    Layer::onExit();
}

void JumpGameLayer::onAcceleration(Acceleration* reading, Event* event) { handleAcceleration(reading, event); }

void JumpGameLayer::handleAcceleration(Acceleration* reading, Event*) {
    if (!reading) return;
    logDebug("acc: x = %lf, y = %lf, z = %lf", reading->x, reading->y, reading->z);
    // Of several readings in one frame only the last counts, and while no new one comes the old
    // tilt goes on steering.
    _reading = *reading;
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::didOperate() { _figure->setHorizontalSpeed(jumpSteering(_reading.x)); }

int JumpGameLayer::getMatrixInfo(int k, int row, int cell) const { return jumpPadPattern(k).hasPad(row, cell) ? 1 : 0; }

void JumpGameLayer::InitOneMatrix(int k) {
    const JumpPadPattern& p = jumpPadPattern(k);
    const float w = _padSize.width;
    const float h = _padSize.height;
    const float y0 = _nextPatternHeight;
    float start;
    // The left-leaning column needs room on its left: with a width of 640 and pads 60 wide, row 0
    // stands between 600 and 610, each row moves 30 left, and row 19 ends between 30 and 40.
    if (k == kJumpRightEdgePattern) {
        const int right = static_cast<int>(_design.width);
        start = static_cast<float>(createRandomInt(static_cast<int>(_design.width - p.startRange), right)) - w * kHalf;
    } else {
        start = static_cast<float>(createRandomInt(0, p.startRange)) + w * kHalf;
    }
    for (int i = 0; i < p.rows; ++i) {
        for (int j = 0; j < p.cells; ++j) {
            if (!p.hasPad(i, j)) continue;
            const float x = static_cast<float>(j) * (w + static_cast<float>(p.gapX)) + start +
                            p.rowShift * w * static_cast<float>(i);
            const float y = static_cast<float>(i) * (h + static_cast<float>(p.gapY)) + y0;
            const int number = createRandomInt(kPadPictureMin, kPadPictureMax);
            if (GameElement* pad = GameElement::createPad(this, picture(StringUtils::format("d%d.png", number)))) {
                pad->setPosition(x, y);
                addChild(pad, kPadZ);
            }
            // Set even when the pad could not be made, so the height still rises; rows run
            // upwards, so it ends at the topmost row holding a pad.
            _nextPatternHeight = y;
        }
    }
    // The gap goes by the last pad's height, not the figure's. With pads 30 high, pattern 3 begun
    // at 1000 has rows at 1000, 1080 and 1160, so the next pattern starts at 1270 or 1350.
    _nextPatternHeight += h + jumpPatternGap(_nextPatternHeight);
}

bool JumpGameLayer::screenAboveIsOpen() const { return _design.height > _nextPatternHeight - _figure->getPositionY(); }

// The loop ends because each pattern raises the next height by at least the smallest gap, 80.
void JumpGameLayer::InitMatrix() {
    while (screenAboveIsOpen()) InitOneMatrix(createRandomInt(kFirstPatternMin, kFirstPatternMax));
}

void JumpGameLayer::MatrixUpdate() {
    if (screenAboveIsOpen()) InitOneMatrix(jumpChoosePattern(_nextPatternHeight));
}
