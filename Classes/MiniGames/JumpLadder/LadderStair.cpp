/*
 * Keeps the moving stair as a list of clouds, lowest first, and an index into it for the cloud the
 * child is on. The first six clouds and the child are laid out once; after that each scroll adds
 * clouds at the top and moves everything down-left, while passed clouds are taken off the front
 * after a landing. The index has to follow each removal, or the next landing would be judged on
 * the wrong cloud. Background decorations live in a list of their own and scroll by the same
 * steps.
 */
#include "MiniGames/JumpLadder/LadderStair.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/JumpLadder/LadderRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"

using namespace engine;
using namespace JumpLadder;

namespace {

constexpr float kFirstCloudXOfWidth = 0.6f;
constexpr float kFirstCloudYOfHeight = 0.3f;
// With the anchor at the bottom edge, the child's feet come to the point where the cloud has its
// centre.
const Vec2 kChildAnchor(0.6f, 0.0f);
// Where the two first decorations stand, in the ladder's own units (times its scale).
const Vec2 kDecorationPlaces[2] = {Vec2(123, 342), Vec2(262, 396)};
constexpr const char* kChildPicture = "ren1.png";
constexpr const char* kExplosionFrames[] = {"baozha_1.png", "baozha_2.png", "baozha_3.png"};

std::string picture(const std::string& name) { return MiniGameUtil::getGetJumpLadderPath(name); }

}  // namespace

LadderStair* LadderStair::create(const Size& designSize) {
    LadderStair* p = new (std::nothrow) LadderStair();
    if (p && p->initWithDesign(designSize)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool LadderStair::initWithDesign(const Size& designSize) {
    if (!Layer::init()) return false;
    // The cloud and decoration places are worked out from this size, so it must be set before the
    // stair is filled.
    _design = designSize;
    return true;
}

Sprite* LadderStair::makeDecoration() {
    const long n = Random::random() % kDecorationPictures + 1;
    return Sprite::create(picture(StringUtils::format("beidaoju%ld.png", n)));
}

void LadderStair::initDaojuBeijing() {
    for (const Vec2& place : kDecorationPlaces) {
        Sprite* d = makeDecoration();
        if (!d) continue;
        d->setPosition(place * kLadderScale);
        addChild(d, kDecorationZ);
        _decorations.pushBack(d);
    }
}

void LadderStair::InitPropArray() {
    for (int i = 0; i < kInitialClouds; ++i) SortInitOneActor(i);
}

void LadderStair::SortInitOneActor(int i) {
    LadderProp* cloud = nullptr;
    if (i == 0) {
        cloud = LadderProp::create(false, 0);
    } else if (i == kInitialBombCloud) {
        cloud = LadderProp::create(true, 0);
        // The count starts from this bomb, the top cloud of the first stair. The next two clouds
        // are therefore plain, and the third is the first that can be a bomb again.
        _stepsSinceBomb = 0;
    } else {
        cloud = LadderProp::create(false, -1);
    }
    if (!cloud) {
        logError("ladder: cloud %d could not be made", i);
        // A missing cloud leaves the list short and the loop goes on; the scene's init() finds
        // this by comparing the list's size with six.
        return;
    }
    const float width = cloud->getCloudSprite()->getContentSize().width;
    // Each cloud stands 124 to the right of and 88 above the one before, so cloud 5 is 620 and 440
    // away from cloud 0.
    const Vec2 place(width * kFirstCloudXOfWidth + kStepX * i, _design.height * kFirstCloudYOfHeight + kStepY * i);
    appendCloud(cloud, place);
    if (i == 0) {
        _child = Sprite::create(picture(kChildPicture));
        if (!_child) {
            logError("ladder: the child could not be made");
            return;
        }
        _child->setAnchorPoint(kChildAnchor);
        _child->setPosition(place);
        addChild(_child, kChildZ);
        _currentStep = 0;
    }
}

void LadderStair::appendCloud(LadderProp* cloud, const Vec2& position) {
    cloud->setAnchorPoint(Vec2(0.5f, 0.5f));
    cloud->setPosition(position);
    addChild(cloud, kCloudZ);
    _steps.pushBack(cloud);
}

void LadderStair::addPropActor() {
    // The percent is drawn for each new cloud, even when the count rules a bomb out, and before
    // the draws the cloud makes itself. Changing this order changes the stair a given random
    // sequence produces.
    const long percent = Random::random() % 100;
    LadderProp* cloud = nullptr;
    if (ladderMakesBomb(_stepsSinceBomb, percent)) {
        cloud = LadderProp::create(true, 0);
        _stepsSinceBomb = 0;
    } else {
        cloud = LadderProp::create(false, -1);
        // Counts the plain clouds since the last bomb. At least two lie between bombs, so two
        // bombs are never neighbours and a two-step jump can pass one.
        ++_stepsSinceBomb;
    }
    if (!cloud) {
        logError("ladder: a new cloud could not be made");
        return;
    }
    // The place is taken from the top cloud as it stands now, so the previous scroll must have
    // ended. With two new clouds, the second builds on the first.
    const Vec2 top = _steps.empty() ? Vec2(0, _design.height * kFirstCloudYOfHeight) : _steps.back()->getPosition();
    appendCloud(cloud, top + ladderStep(1));
}

void LadderStair::scroll(Node* node, int n) { node->runAction(MoveBy::create(kScrollSeconds, ladderStep(-n))); }

void LadderStair::ChangePropArray(int n) {
    // New clouds join before the scroll starts, so they get the same move as the rest and the
    // spacing holds. Adding as many as the child climbs also keeps the number of clouds ahead
    // constant.
    addPropActor();
    if (n > 1) addPropActor();
    for (LadderProp* cloud : _steps) scroll(cloud, n);
}

void LadderStair::updateBeiJingDaoju(int n) {
    if (!_decorations.empty()) {
        Sprite* first = _decorations.front();
        // Only the front decoration is tested, so at most one is replaced in a call. The new one
        // goes to the back of the list, which keeps the one due to leave next in front.
        if (first->getPositionX() < -first->getContentSize().width) {
            first->removeFromParentAndCleanup(true);
            _decorations.erase(0);
            if (Sprite* d = makeDecoration()) {
                const Size s = d->getContentSize();
                // The shifts are small and come from two separate draws: a draw of 3 gives 15 % 10
                // = 5 across, and a draw of 3 gives 30 % 4 = 2 up.
                const int dx = ladderDecorationOffsetX(Random::random());
                const int dy = ladderDecorationOffsetY(Random::random());
                d->setPosition(_design.width + s.width * 0.5f + dx, _design.height + s.height + dy);
                addChild(d, kDecorationZ);
                _decorations.pushBack(d);
            }
        }
    }
    for (Sprite* d : _decorations) scroll(d, n);
}

int LadderStair::advance(int n) {
    _currentStep += n;
    return _currentStep;
}

LadderProp* LadderStair::currentProp() const {
    // The index can run past the end when a new cloud could not be made; the caller then gets null
    // and the landing scores nothing.
    if (_currentStep < 0 || static_cast<size_t>(_currentStep) >= _steps.size()) {
        logError("ladder: no cloud at step %d of %zu", _currentStep, _steps.size());
        return nullptr;
    }
    return _steps.at(static_cast<size_t>(_currentStep));
}

void LadderStair::dropPassedClouds(int n) {
    for (int i = 0; i < n && !_steps.empty(); ++i) {
        LadderProp* first = _steps.front();
        if (first->getPositionX() >= 0) continue;
        first->removeFromParentAndCleanup(true);
        _steps.erase(0);
        // Removing the front moves every later cloud down by one place: with the child on index 3,
        // one removal makes it index 2, the same cloud.
        --_currentStep;
    }
}

void LadderStair::explodeAtChild() {
    if (!_child) return;
    _explosion = Sprite::create(picture(kExplosionFrames[0]));
    if (!_explosion) return;
    _explosion->setPosition(_child->getPosition());
    addChild(_explosion, kExplosionZ);
    Animation* frames = Animation::create();
    for (const char* f : kExplosionFrames) frames->addSpriteFrameWithFile(picture(f));
    frames->setDelayPerUnit(kExplosionFrameSeconds);
    _explosion->runAction(Animate::create(frames));
}
