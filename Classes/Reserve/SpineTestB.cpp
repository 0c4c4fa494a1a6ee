/*
 * Shows one skeleton and a row of buttons whose tags index kStrokes, the table that supplies both
 * label and animation. A click reaches menuChangeClothesCallback, which reads the sender's tag and
 * asks strokeForTag for the name. Idle and strokes share track 0, so a new stroke replaces
 * whatever plays there.
 */
#include "Reserve/SpineTestB.h"

#include <vector>

#include "Reserve/SkeletonBenchKit.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

struct Stroke {
    const char* label;
    const char* animation;
};
// in tag order: freestyle, breaststroke, backstroke, butterfly
constexpr Stroke kStrokes[SpineTestB::kStrokeCount] = {
    {"自由泳", "swim_ziyouyong"}, {"蛙泳", "swim_wayong"}, {"仰泳", "swim_yangyong"}, {"蝶泳", "swim_dieyong"}};

}  // namespace

Scene* SpineTestB::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (SpineTestB* layer = SpineTestB::create()) scene->addChild(layer);
    return scene;
}

const char* SpineTestB::strokeForTag(int tag) {
    // The tag is used directly as an array index, so -1 and 4 must stop here.
    if (tag < 0 || tag >= kStrokeCount) return nullptr;
    return kStrokes[tag].animation;
}

bool SpineTestB::init() {
    if (!Layer::init()) return false;
    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    if (!_skeleton) return false;
    installSkeletonLogListeners(_skeleton);
    _skeleton->setSkin(kSkin);
    _skeleton->setAnimation(0, kIdle, true);
    _skeleton->advance(0);
    _skeleton->scheduleUpdate();
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    std::vector<MenuItem*> items;
    for (int tag = 0; tag < kStrokeCount; ++tag) {
        MenuItem* item = makeTextItem(kStrokes[tag].label, kButtonSize,
                                      [this](Ref* sender) { menuChangeClothesCallback(sender); });
        // A button that cannot be made is skipped without shifting the others: if tag 1 fails,
        // tags 0, 2 and 3 still match their strokes.
        if (!item) continue;
        item->setTag(tag);
        items.push_back(item);
    }
    _menu = Menu::createWithArray(items);
    _menu->alignItemsHorizontallyWithPadding(kButtonPadding);
    _menu->setPosition(Vec2(win.width * 0.5f, win.height - kMenuBelowTop));
    addChild(_menu, kMenuZ);
    return true;
}

void SpineTestB::menuChangeClothesCallback(Ref* sender) {
    if (!_skeleton) return;
    // A stroke changes only what it has keys for, so without this reset the rest would keep the
    // last stroke's pose. The reset also happens when the sender is no node or its tag is unknown;
    // track 0 then keeps its animation.
    _skeleton->setToSetupPose();
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    if (const char* stroke = strokeForTag(node->getTag())) _skeleton->setAnimation(0, stroke, true);
}
