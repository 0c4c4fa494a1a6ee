/*
 * Gives the jump game's pads and clouds one class, told apart by _cloud. stepFrame() acts while
 * the play runs and the figure is in flight: a pad leaves when the figure touches it or has
 * climbed far enough past it, whereas a cloud left behind is set down again higher up and so is
 * reused. The layer supplies the figure, the design size and the play state.
 */
#include "MiniGames/Jump/GameElement.h"

#include <cmath>
#include <new>

#include "MiniGames/Jump/JumpGameLayer.h"
#include "MiniGames/Jump/JumpRules.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace engine;
using namespace Jump;

namespace {
constexpr float kHalf = 0.5f;
}

GameElement* GameElement::createPad(JumpGameLayer* layer, const std::string& picture) {
    return make(layer, picture, false);
}

GameElement* GameElement::createCloud(JumpGameLayer* layer, const std::string& picture) {
    return make(layer, picture, true);
}

GameElement* GameElement::make(JumpGameLayer* layer, const std::string& picture, bool cloud) {
    GameElement* e = new (std::nothrow) GameElement();
    if (e && e->initWithPicture(layer, picture, cloud)) {
        e->autorelease();
        return e;
    }
    logError("jump: no %s %s", cloud ? "cloud" : "pad", picture.c_str());
    // Reached after a failed allocation as well as a failed init; deleting null does nothing.
    delete e;
    return nullptr;
}

bool GameElement::initWithPicture(JumpGameLayer* layer, const std::string& picture, bool cloud) {
    if (!layer || !MiniGameActor::init()) return false;
    _layer = layer;
    _cloud = cloud;
    _picture = Sprite::create(picture);
    if (!_picture) return false;
    addChild(_picture);
    return true;
}

Size GameElement::getPictureSize() const { return _picture->getContentSize(); }

bool GameElement::isActive() const {
    // Without a play delegate the element counts as inactive and stands still.
    const JumpPlayDelegate* play = _layer->getPlay();
    return play && play->playState() == MiniGamePlayProtocol::kPlayPlaying &&
           _layer->getFigure()->getJumpState() == kJumpInFlight;
}

MiniGamePlayProtocol::MiniGameActor::Step GameElement::stepFrame() {
    if (_cloud) {
        cloudUpdate();
        return Step::Stay;
    }
    return propUpdate();
}

MiniGamePlayProtocol::MiniGameActor::Step GameElement::propUpdate() {
    if (!isActive()) return Step::Stay;
    Jumper* figure = _layer->getFigure();
    const float height = _layer->getDesignSize().height;
    // Behind means lower than the figure by a share of the design height; such a pad leaves
    // without calling padTouched().
    if (getPositionY() < figure->getPositionY() - kPadBehindOfHeight * height) return Step::Leave;
    if (!touchesFigure()) return Step::Stay;
    figure->padTouched();
    return Step::Leave;
}

bool GameElement::touchesFigure() const {
    const Jumper* figure = _layer->getFigure();
    const Vec2 d = getPosition() - figure->getPosition();
    const Size pad = getPictureSize();
    const Size body = figure->getBodySize();
    // Both boxes are taken as centred on their positions: a pad 100 wide and a body 60 wide
    // overlap sideways while the centres are less than 80 apart, and edges that just meet do not
    // count.
    return std::fabs(d.x) < (pad.width + body.width) * kHalf && std::fabs(d.y) < (pad.height + body.height) * kHalf;
}

void GameElement::cloudUpdate() {
    if (!isActive()) return;
    const Jumper* figure = _layer->getFigure();
    const Size design = _layer->getDesignSize();
    const float figureY = figure->getPositionY();
    if (getPositionY() < figureY - kCloudBehindOfHeight * design.height) {
        const float x = Random::rand01() * design.width * kCloudXRangeOfWidth + design.width * kCloudXStartOfWidth;
        // The random part of the step ahead is a share of the width, so a taller screen spreads only
        // the fixed part of it.
        const float y = getPositionY() + kCloudAheadOfHeight * design.height +
                        Random::rand01() * design.width * kCloudAheadRandomOfWidth;
        setPosition(x, y);
        // A cloud moved ahead skips the drift for this frame.
        return;
    }
    if (figureY >= kCloudDriftFromOfHeight * design.height) {
        // The step is a share of the figure's vertical speed, so it changes sign when the figure
        // turns from climbing to falling.
        setPositionY(getPositionY() + figure->getVerticalSpeed() * kCloudDrift);
    }
}
