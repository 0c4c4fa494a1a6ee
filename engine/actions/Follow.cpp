/*
 * Places the target opposite to the followed node's position, offset by a screen point. Init turns
 * the world rectangle and window size into position limits once; a later window change does not
 * update them. Each step works from the current position and ignores the elapsed time.
 */
#include "engine/actions/Follow.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kHalf = 0.5f;

float clampTo(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

Follow* Follow::create(Node* followed, const Rect& worldRect) {
    Follow* f = new (std::nothrow) Follow();
    if (f && f->initWithTarget(followed, worldRect)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

Follow::~Follow() = default;

bool Follow::initWithTarget(Node* followed, const Rect& worldRect) {
    if (!followed) {
        logError("follow: no node to follow");
        return false;
    }
    _followed = followed;
    _worldRect = worldRect;
    _boundarySet = !worldRect.equals(Rect::ZERO);
    _boundaryFullyCovered = false;

    const Size win = Director::getInstance()->getWinSize();
    _halfScreenSize = Vec2(win.width * kHalf, win.height * kHalf);
    if (!_boundarySet) return true;

    // A world from x = 0 to 2000 in a window 800 wide gives left -1200 and right 0.
    _leftBoundary = -((worldRect.origin.x + worldRect.size.width) - win.width);
    _rightBoundary = -worldRect.origin.x;
    _topBoundary = -worldRect.origin.y;
    _bottomBoundary = -((worldRect.origin.y + worldRect.size.height) - win.height);
    // A world 600 wide at x = 0 in that window gives left 200 and right 0; both become 100, which
    // centres it.
    if (_rightBoundary < _leftBoundary) {
        _rightBoundary = _leftBoundary = (_leftBoundary + _rightBoundary) * kHalf;
    }
    if (_topBoundary < _bottomBoundary) {
        _topBoundary = _bottomBoundary = (_topBoundary + _bottomBoundary) * kHalf;
    }
    // Exact comparison works here because a collapsed pair was assigned one value.
    _boundaryFullyCovered = _topBoundary == _bottomBoundary && _leftBoundary == _rightBoundary;
    return true;
}

void Follow::step(double) {
    if (!_target || !_followed) return;
    const Vec2 f = _followed->getPosition();
    if (!_boundarySet) {
        _target->setPosition(_halfScreenSize - f);
        return;
    }
    if (_boundaryFullyCovered) return;
    // With limits -1200 and 0 and a half width of 400, a followed x of 100 asks for 300 and gets
    // 0, so no space shows beyond the world's edge.
    _target->setPosition(Vec2(clampTo(_halfScreenSize.x - f.x, _leftBoundary, _rightBoundary),
                              clampTo(_halfScreenSize.y - f.y, _bottomBoundary, _topBoundary)));
}

bool Follow::isDone() const { return !_followed || !_followed->isRunning(); }

}  // namespace engine
