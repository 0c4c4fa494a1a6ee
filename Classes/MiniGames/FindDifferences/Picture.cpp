/*
 * Builds one grid cell and fades its picture in and out. The cell comes back autoreleased, so the
 * caller has to add it to a parent or retain it.
 */
#include "MiniGames/FindDifferences/Picture.h"

#include <new>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

Picture* Picture::create(const std::string& file, const Vec2& centre) {
    Picture* p = new (std::nothrow) Picture();
    if (p && p->initWithPicture(file, centre)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool Picture::initWithPicture(const std::string& file, const Vec2& centre) {
    if (!Sprite::init()) return false;
    _centre = centre;
    _shown = Sprite::create(file);
    if (!_shown) {
        logError("odd picture: no picture %s", file.c_str());
        // Still a success: _centre is set, so the cell can be tapped, and the fades skip the null
        // _shown.
        return true;
    }
    _shown->setAnchorPoint(Vec2(0.5f, 0.5f));
    _shown->setPosition(centre);
    // Starts invisible, so the cell shows nothing until fadeIn is called.
    _shown->setOpacity(0);
    addChild(_shown);
    return true;
}

void Picture::fadeIn(float seconds) {
    if (_shown) _shown->runAction(FadeIn::create(seconds));
}

void Picture::fadeOut(float seconds) {
    if (!_shown) return;
    _shown->stopAllActions();  // a tap may come while the picture still fades in
    _shown->runAction(FadeOut::create(seconds));
}
