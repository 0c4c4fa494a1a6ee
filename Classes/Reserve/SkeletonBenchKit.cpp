/*
 * Holds free functions that bench layers can share; they keep no state of their own. What has to
 * last is stored in the objects passed in: listeners and display settings in the skeleton, and the
 * button and title as children of the layer.
 */
#include "Reserve/SkeletonBenchKit.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

void installSkeletonLogListeners(SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    // The listeners live in the skeleton, so the pointer they hold never outlives it.
    skeleton->setStartListener([skeleton](int track) {
        // A track may have no current entry, and then a fixed name is logged in its place.
        skeleton::TrackEntry* entry = skeleton->getCurrent(track);
        log("%d start: %s", track, entry ? entry->animationName().c_str() : kNoAnimationName);
    });
    skeleton->setEndListener([](int track) { log("%d end", track); });
    skeleton->setCompleteListener([](int track, int loops) { log("%d complete: %d", track, loops); });
    skeleton->setEventListener([](int track, const skeleton::Event& event) {
        log("%d event: %s, %d, %f, %s", track, event.name().c_str(), event.intValue,
            static_cast<double>(event.floatValue), event.stringValue.c_str());
    });
}

// The step is read from the skeleton's own settings. With slowMotion at 0.3, the first call shows
// the bones, the second sets the speed to 0.3, and the third restores speed 1 and hides the bones.
// A slowMotion of 1 would never get past the second step.
void stepSkeletonDisplayCycle(SkeletonAnimation* skeleton, float slowMotion) {
    if (!skeleton) return;
    if (!skeleton->getDebugBonesEnabled()) {
        skeleton->setDebugBonesEnabled(true);
    } else if (skeleton->getTimeScale() == 1.0f) {
        skeleton->setTimeScale(slowMotion);
    } else {
        skeleton->setTimeScale(1);
        skeleton->setDebugBonesEnabled(false);
    }
}

void addCloseButtonAndTitle(Layer* layer, std::function<void(Ref*)> onClose) {
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    // Button and title are made independently, so one can be missing without the other. The layer
    // itself must not be null.
    if (MenuItemImage* close = MenuItemImage::create(kCloseNormalPicture, kCloseSelectedPicture, std::move(onClose))) {
        const Size size = close->getContentSize();
        // In a 480 by 320 window with its origin at zero, a 40 by 40 button is centred at (460,
        // 20).
        close->setPosition(Vec2(origin.x + visible.width - size.width / 2, origin.y + size.height / 2));
        Menu* menu = Menu::create(close);
        menu->setPosition(Vec2::ZERO);
        layer->addChild(menu, kBenchTopZ);
    }
    if (Label* title = Label::createWithTTF(kBenchTitle, kBenchTitleFont, kBenchTitleSize)) {
        title->setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height - title->getContentSize().height));
        layer->addChild(title, kBenchTopZ);
    }
}

MenuItem* makeTextItem(const std::string& text, float size, std::function<void(Ref*)> callback) {
    // Two equal labels are needed because each state of the item takes a node of its own. Callers
    // must be ready for null if either cannot be made.
    Label* normal = Label::createWithSystemFont(text, "", size);
    Label* selected = Label::createWithSystemFont(text, "", size);
    if (!normal || !selected) return nullptr;
    return MenuItemSprite::create(normal, selected, std::move(callback));
}
