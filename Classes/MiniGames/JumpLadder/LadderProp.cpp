/*
 * Builds one cloud of the stair and plays its answer to a safe landing. create() runs
 * initWithKind(), which loads the prop's own picture, hides it, then hangs a wobbling cloud and
 * perhaps an item or a bomb on it as children. The stair moves the prop as a whole, while wobble,
 * pulse and dip act on the children, so the motions do not disturb each other.
 */
#include "MiniGames/JumpLadder/LadderProp.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/JumpLadder/LadderRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"

using namespace engine;

namespace {

constexpr const char* kBombCloud = "yun5.png";
constexpr const char* kBomb = "zd.png";
constexpr float kItemAnchorY = 0.2f;
constexpr float kWobbleSquash = 0.9f;

std::string picture(const std::string& name) { return MiniGameUtil::getGetJumpLadderPath(name); }

std::string randomCloud() {
    // For a draw of zero or more the remainder is 0 to 3, which gives yun1.png to yun4.png: a draw
    // of 7 gives 7 % 4 + 1 = 4.
    const long n = Random::random() % JumpLadder::kCloudPictures + 1;
    return StringUtils::format("yun%ld.png", n);
}

Vec2 centreOf(const Node* node) {
    const Size s = node->getContentSize();
    return Vec2(s.width / 2, s.height / 2);
}

}  // namespace

LadderProp* LadderProp::create(bool bomb, int item) {
    LadderProp* p = new (std::nothrow) LadderProp();
    if (p && p->initWithKind(bomb, item)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool LadderProp::initWithKind(bool bomb, int item) {
    if (!initWithFile(picture(bomb ? kBombCloud : randomCloud()))) return false;
    setOpacity(0);  // only the visible cloud child is seen
    if (bomb) {
        _kind = JumpLadder::kBombKind;
        // A bomb without its item counts as a failed prop, because the landing code uses the
        // bomb's item with no null test.
        if (!addCloud(kBombCloud) || !addItem(kBomb)) return false;
        _item->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kBombPulseSeconds, kBombPulseScale),
                                                                ScaleTo::create(kBombPulseSeconds, 1.0f))));
        return true;
    }
    if (!addCloud(randomCloud())) return false;
    if (item < 0) {
        _kind = static_cast<int>(Random::random() % JumpLadder::kItemKinds + 1);
    } else if (item <= JumpLadder::kItemKinds) {
        _kind = item;
    } else {
        // _kind is still 0 here, so an item of 11 does not turn a plain cloud into a bomb, and the
        // next test adds no picture.
        logError("ladder: no item %d, the cloud stays empty", item);
    }
    if (_kind > 0 && !addItem(StringUtils::format("daoju%d.png", _kind))) return false;
    return true;
}

bool LadderProp::addCloud(const std::string& name) {
    _cloud = Sprite::create(picture(name));
    if (!_cloud) return false;
    _cloud->setPosition(centreOf(this));
    addChild(_cloud, 0);
    // One round takes four steps of 0.1 s: narrower, back, flatter, back.
    _cloud->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(kWobbleSeconds, kWobbleSquash, 1.0f), ScaleTo::create(kWobbleSeconds, 1.0f, 1.0f),
        ScaleTo::create(kWobbleSeconds, 1.0f, kWobbleSquash), ScaleTo::create(kWobbleSeconds, 1.0f, 1.0f))));
    return true;
}

bool LadderProp::addItem(const std::string& name) {
    _item = Sprite::create(picture(name));
    if (!_item) return false;
    _item->setAnchorPoint(Vec2(0.5f, kItemAnchorY));
    _item->setPosition(centreOf(_cloud));
    addChild(_item, 1);
    return true;
}

bool LadderProp::isBomb() const { return _kind == JumpLadder::kBombKind; }

void LadderProp::propFadeOut() {
    if (_item) _item->runAction(FadeOut::create(kItemFadeSeconds));
    // The two moves cancel out, and they act on the child: the prop's own position, which the
    // stair reads for spacing and dropping, is not touched.
    _cloud->runAction(Sequence::create(MoveBy::create(kDipSeconds, Vec2(0, -kDipDepth)),
                                       MoveBy::create(kDipSeconds, Vec2(0, kDipDepth))));
}
