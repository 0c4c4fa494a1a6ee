/*
 * Runs the prize-box screen as a small state machine: choosing, moving, opening, result, done.
 * scene() fixes the number of boxes and calls InitBox, which draws the winning tag before anything
 * can be tapped. OpenBox compares the tapped tag with it and starts the moving state, and from
 * there update() counts frames and starts each later phase. A win also saves the prize's key, and
 * the done button works only in the last state.
 */
#include "MiniGameFrame/MiniGameBoxScene.h"

#include <algorithm>
#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSharedService.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kLayerZ = 0;
constexpr int kResultZ = 1;
constexpr int kPrizeZ = 2;
// Apart from kOpenedYShare, these are shares of the bar's own size, so the layout follows the bar
// picture.
constexpr float kChooseYShare = 0.84f;
constexpr float kDoneYShare = 0.18f;
constexpr float kBoxYShare = 0.3f;
constexpr float kResultYShare = 0.72f;
constexpr float kOpenedYShare = 0.35f;  // of the design height
constexpr float kOneBoxXShare = 0.5f;
constexpr float kFirstOfTwoXShare = 0.3f;
constexpr float kSecondOfTwoXShare = 0.7f;
constexpr float kThreeBoxStepShare = 0.25f;

std::string common(const std::string& name) { return MiniGameUtil::getUICommonPath(name); }

}  // namespace

engine::Scene* MiniGameBoxScene::scene(int boxes) {
    engine::Scene* scene = engine::Scene::create();
    MiniGameBoxScene* layer = create();
    if (!scene || !layer) return nullptr;
    if (boxes < kMinBoxes || boxes > kMaxBoxes) {
        // The bar has room for three boxes at most; fewer than one leaves nothing to open.
        engine::logError("prize box: %d boxes asked for, showing %d", boxes, std::clamp(boxes, kMinBoxes, kMaxBoxes));
    }
    // The count must be set before InitBox, which reads it for the layout and the draw. create()
    // takes no count, so init() cannot build the boxes itself. A request for 5 shows 3, and one
    // for 0 shows 1.
    layer->_boxCount = std::clamp(boxes, kMinBoxes, kMaxBoxes);
    layer->InitBox();
    scene->addChild(layer, kLayerZ);
    return scene;
}

bool MiniGameBoxScene::init() {
    VWAD::showAD(false);
    // The plain layer set-up: the back key stays off while the boxes are shown.
    if (!Layer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    _bar = engine::Sprite::create(common("boxBar.png"));
    _doneItem = engine::MenuItemImage::create(common("done1.png"), common("done2.png"), this,
                                              &MiniGameBoxScene::DoneProcess);
    if (!_popLayer || !_bar || !_doneItem) return false;

    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    _popLayer->setColor(engine::Color3B::BLACK);
    _popLayer->setOpacity(0);
    _popLayer->runAction(engine::FadeTo::create(kPopSeconds, kDimOpacity));
    addChild(_popLayer);

    _bar->setPosition(design.width / 2, design.height / 2);
    // This is the size before scaling, so children placed by it are right even though the bar
    // starts at kBarStartScale. boxX and showResult reuse it.
    _barSize = _bar->getContentSize();
    if (engine::Sprite* choose = engine::Sprite::create(common("choose.png"))) {
        choose->setPosition(0.5f * _barSize.width, kChooseYShare * _barSize.height);
        _bar->addChild(choose);
    }
    _doneItem->setPosition(0.5f * _barSize.width, kDoneYShare * _barSize.height);
    _doneMenu = engine::Menu::createWithItem(_doneItem);
    _doneMenu->setPosition(engine::Vec2::ZERO);
    // Hidden and disabled are lifted separately: showResult makes the menu visible, and update()
    // enables it only once the result has been up for kResultFrames.
    _doneMenu->setVisible(false);
    _doneMenu->setEnabled(false);
    _bar->addChild(_doneMenu);
    _bar->setScale(kBarStartScale);
    _bar->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
    _popLayer->addChild(_bar);
    // Updates run from the start but do nothing until OpenBox leaves the choosing state.
    scheduleUpdate();
    return true;
}

// On a bar 800 wide, one box stands at 400, two at 240 and 560, and three at 200, 400 and 600.
// index counts from 0.
float MiniGameBoxScene::boxX(int index) const {
    if (_boxCount == 1) return kOneBoxXShare * _barSize.width;
    if (_boxCount == 2) return (index == 0 ? kFirstOfTwoXShare : kSecondOfTwoXShare) * _barSize.width;
    return kThreeBoxStepShare * static_cast<float>(index + 1) * _barSize.width;
}

void MiniGameBoxScene::InitBox() {
    // A second call would add another menu on top and draw a new winner, so it is turned away, as
    // is a call after a box was opened.
    if (_boxMenu || _state != kChoosing) return;
    _boxMenu = engine::Menu::create();
    _boxMenu->setPosition(engine::Vec2::ZERO);
    for (int i = 0; i < _boxCount; ++i) {
        auto* box = engine::MenuItemImage::create(common("xz1.png"), common("xz1.png"), this, &MiniGameBoxScene::OpenBox);
        if (!box) continue;
        box->setPosition(boxX(i), kBoxYShare * _barSize.height);
        // The tag is the box's identity in the draw: OpenBox compares it with _winningTag, so tags
        // must run on from kFirstBoxTag without gaps.
        box->setTag(kFirstBoxTag + i);
        box->setScale(kBoxScale);
        _boxMenu->addChild(box);
        _boxItems.push_back(box);
    }
    _bar->addChild(_boxMenu);
    // A single box always wins. With three boxes, the draw is asked for a tag from kFirstBoxTag to
    // kFirstBoxTag + 2.
    if (_boxCount == 1) {
        _winningTag = kFirstBoxTag;
    } else {
        _winningTag = createRandomInt(kFirstBoxTag, kFirstBoxTag + _boxCount - 1);
    }
    engine::log("%d", _winningTag);
}

void MiniGameBoxScene::OpenBox(engine::Ref* sender) {
    auto* box = dynamic_cast<engine::MenuItem*>(sender);
    if (_state != kChoosing || !box || !_boxMenu) return;
    // Position and tag are copied now because the box goes away with its menu further down.
    const engine::Vec2 at = box->getPosition();
    const int tag = box->getTag();
    // A plain sprite takes the tapped box's place, so the menu can be removed while the opening
    // plays on. If it cannot be made, the state is still choosing and the menu still stands, so
    // another tap can try again.
    _openedBox = engine::Sprite::create(common("xz1.png"));
    if (!_openedBox) return;
    _openedBox->setPosition(at);
    _openedBox->setScale(kBoxScale);
    _bar->addChild(_openedBox);
    // Emptied together with the menu, so the list does not go on naming boxes that have left the
    // bar.
    _boxItems.clear();
    _boxMenu->removeFromParentAndCleanup(true);
    _boxMenu = nullptr;
    const engine::Vec2 middle(_bar->getPositionX(), kOpenedYShare * MiniGameUtil::designSize().height);
    _openedBox->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, middle),
                                                engine::ScaleTo::create(kMoveSeconds, kOpenedScale)));
    _state = kMoving;
    _frameCounter = 0;
    // The outcome is settled here; the opening frames, the result picture, the saving and the way
    // out all read _won.
    _won = tag == _winningTag;
}

// Phases are measured in frames, not seconds: with a limit of 30, the 30th update after the
// counter's reset moves on. The actions they wait for run in seconds, so a change to either side
// needs a look at the other.
void MiniGameBoxScene::update(float) {
    switch (_state) {
        case kMoving:
            if (++_frameCounter >= kMovingFrames) startOpening();
            break;
        case kOpening:
            if (++_frameCounter >= kOpeningFrames) showResult();
            break;
        case kResult:
            if (++_frameCounter >= kResultFrames) {
                _state = kDone;
                _doneMenu->setEnabled(true);
            }
            break;
        // Choosing and done wait for a tap, not for time.
        default: break;
    }
}

void MiniGameBoxScene::startOpening() {
    engine::Animation* opening = engine::Animation::create();
    for (const char* frame : {"xz1.png", "xz2.png", "xz3.png"}) opening->addSpriteFrameWithFile(common(frame));
    // A losing box stops at the third frame, while a winning one plays five. Both share
    // kOpeningFrames, so that wait has to be long enough for the five.
    if (_won) {
        for (const char* frame : {"xz4.png", "xz5.png"}) opening->addSpriteFrameWithFile(common(frame));
    }
    opening->setDelayPerUnit(kOpenFrameSeconds);
    _openedBox->runAction(engine::Animate::create(opening));
    _state = kOpening;
    _frameCounter = 0;
}

void MiniGameBoxScene::showResult() {
    // Visible but not yet enabled, so a tap during the reveal does nothing.
    _doneMenu->setVisible(true);
    _doneMenu->setOpacity(0);
    _doneMenu->runAction(engine::FadeTo::create(kRevealSeconds, 255));
    // The result picture is optional: without it the state still advances and the player can
    // leave.
    if (engine::Sprite* result = engine::Sprite::create(common(_won ? "congrat.png" : "sorry.png"))) {
        result->setPosition(0.5f * _barSize.width, kResultYShare * _barSize.height);
        result->setOpacity(0);
        result->runAction(engine::FadeTo::create(kRevealSeconds, 255));
        _bar->addChild(result, kResultZ);
    }
    if (_won) showPrize();
    _openedBox->runAction(engine::FadeOut::create(kBoxFadeSeconds));
    _state = kResult;
    _frameCounter = 0;
}

void MiniGameBoxScene::showPrize() {
    MiniGamePropInfo* prize = MiniGameSharedService::getGameInstance()->getPropInfoNode();
    if (!prize) {
        engine::logError("prize box: won without a prize record, nothing to show or save");
        return;
    }
    // A missing picture does not stop the win from being saved below.
    if (engine::Sprite* picture = engine::Sprite::create(prize->getPicName())) {
        picture->setPosition(_barSize.width / 2, _barSize.height / 2);
        picture->setOpacity(0);
        picture->setScale(kPrizeStartScale);
        picture->runAction(engine::Spawn::create(engine::FadeTo::create(kRevealSeconds, 255),
                                                 engine::ScaleTo::create(kRevealSeconds, 1.0f)));
        _bar->addChild(picture, kPrizeZ);
    }
    if (prize->getKeyName().empty()) {
        engine::logError("prize box: the prize record has no key, the win is not saved");
        return;
    }
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setBoolForKey(prize->getKeyName(), true);
    // Written out at once, so the win does not depend on a later save.
    store.flush();
}

void MiniGameBoxScene::DoneProcess(engine::Ref*) {
    if (_state != kDone || _doneTaken) return;
    // One press only: a second one in the same frame would pop past where this one leads.
    _doneTaken = true;
    _doneMenu->setEnabled(false);
    // The first pop may take this layer with it.
    const bool won = _won;
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    // A loss pops just the box scene. A win also pops the scene directly beneath it, so the stack
    // must hold one more scene below that to return to.
    if (won) director->popScene();
}
