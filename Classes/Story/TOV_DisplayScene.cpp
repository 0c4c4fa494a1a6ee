/*
 * Shows a finished stage's content over a background, with share and done buttons, a particle
 * burst and optional stars. init builds the layers and buttons; scene then adds the background,
 * moves the stage's nodes into the picture holder and puts the layers into the scene. Sharing
 * saves the background and picture layers to a file and passes its path to the native share sheet.
 * The doodle methods re-parent the background and swap the picture holder while the screen is
 * running.
 */
#include "Story/TOV_DisplayScene.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAddShortcut.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/JXzantoSprite.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VWSharers.h"
#include "AppFrame/VWSpread.h"
#include "Story/StageHandOver.h"
#include "Story/StoryKit.h"
#include "Story/StoryTables.h"
#include "Story/TOV_HallScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char* const kSharePictures[2] = {"common/ui_share_1.png", "common/ui_share_2.png"};
const char* const kDonePictures[2] = {"common/ui_done.png", "common/ui_done_1.png"};
const char* const kPictureKey = "picture";
const char* const kBurstFile = "pop.plist";
// Fractions of the window size: in a window of 1000 by 800 the burst appears at (500, 320).
constexpr float kBurstX = 0.5f;
constexpr float kBurstY = 0.4f;

// The holder's z counts inside the picture layer. The other three order layers within the scene,
// where background and picture lie at 0, so the done button, the other buttons and the stars come
// in front of them.
constexpr int kPictureHolderZ = 1;
constexpr int kDoneLayerZ = 3;
constexpr int kButtonLayerZ = 4;
constexpr int kStarLayerZ = 11;

// Falls back to a plain layer when there is no picture name or the picture layer cannot be made,
// so the caller can add the result in the same way.
Layer* backgroundFor(int sceneId) {
    const std::string picture = StoryTables::displayBackground(sceneId);
    if (!picture.empty())
        if (JXBgLayer* layer = JXBgLayer::layerWithFile(picture)) return layer;
    return Layer::create();
}

}  // namespace

// Call this rather than create alone: init leaves the background unset and its layers without a
// parent, and both are completed here. A null content or extra is skipped by StageHandOver::move.
Scene* TOV_DisplayScene::scene(Node* content, Node* snapshot, Node* extra) {
    Scene* scene = Scene::create();
    TOV_DisplayScene* layer = TOV_DisplayScene::create();
    if (!layer) return scene;
    scene->addChild(layer, 0);
    layer->_backgroundLayer = backgroundFor(GameSharedService::getGameInstance()->getSceneId());
    scene->addChild(layer->_backgroundLayer, 0);
    scene->addChild(layer->_pictureLayer, 0);
    layer->_pictureLayer->addChild(layer->_pictureHolder, kPictureHolderZ);

    StageHandOver::move(content, layer->_pictureHolder, kContentZ);
    // The snapshot is centred in the window instead of keeping its old position, which is why it
    // does not go through StageHandOver::move. When the GL check fails it is left where it was.
    if (snapshot && JXUtilities::isGlVersionCorrect()) {
        layer->_snapshot = snapshot;
        snapshot->removeFromParentAndCleanup(true);
        snapshot->setPosition(Vec2(layer->_windowSize.width / 2, layer->_windowSize.height / 2));
        layer->_pictureHolder->addChild(snapshot, kExtraZ);
    }
    StageHandOver::move(extra, layer->_pictureHolder, kExtraZ);

    scene->addChild(layer->_doneLayer, kDoneLayerZ);
    scene->addChild(layer->_buttonLayer, kButtonLayerZ);
    scene->addChild(layer->_starLayer, kStarLayerZ);
    // The nodes now have parents that keep them, so the extra hold from init can end.
    layer->_heldNodes.clear();
    return scene;
}

// Matches the registration in init; without it the notification centre could call a destroyed
// screen.
TOV_DisplayScene::~TOV_DisplayScene() { NotificationCenter::getInstance()->removeAllObservers(this); }

bool TOV_DisplayScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showAD(false);
    scheduleOnce(&TOV_DisplayScene::loadCB, kInterstitialDelay);
    VWAD::showStickee(true, kStickeePosition);
    // Must be set before the holder and the buttons, whose sizes and positions are computed from
    // it.
    _windowSize = kSizeDevice;
    _pictureLayer = Layer::create();
    _doneLayer = Layer::create();
    _buttonLayer = Layer::create();
    _starLayer = Layer::create();
    // Its origin lies on the window's origin, so a stage's node keeps its coordinates in it.
    _pictureHolder = Node::create();
    // Centre anchor and centre position cancel out: in a 960 by 640 window the holder sits at
    // (480, 320) and its lower left corner falls on (0, 0).
    _pictureHolder->setAnchorPoint(Vec2(0.5f, 0.5f));
    _pictureHolder->setContentSize(_windowSize);
    _pictureHolder->setPosition(Vec2(_windowSize.width / 2, _windowSize.height / 2));
    // These nodes have no parent until scene adds them, so the vector keeps them alive in between.
    for (Node* node : {static_cast<Node*>(_pictureLayer), static_cast<Node*>(_doneLayer),
                       static_cast<Node*>(_buttonLayer), static_cast<Node*>(_starLayer), _pictureHolder})
        _heldNodes.pushBack(node);
    addShareButton();
    addDoneButton();
    runAction(Sequence::create(DelayTime::create(kBurstDelay), CallFunc::create(this, &TOV_DisplayScene::particleEffect)));
    addShellWidgets();
    NotificationCenter::getInstance()->addObserver(this, &TOV_DisplayScene::enableShareButton,
                                                   kNotificationShareButtonEnable);
    return true;
}

void TOV_DisplayScene::onEnter() { JXBaseScene::onEnter(); }

void TOV_DisplayScene::addShareButton() {
    _shareItem = MenuItemImage::create(kSharePictures[0], kSharePictures[1], this,
                                       &TOV_DisplayScene::facebookClickCallBack);
    // A missing picture leaves the screen without this button, so later uses of _shareItem check
    // for null.
    if (!_shareItem) return;
    Menu* menu = Menu::createWithItem(_shareItem);
    menu->setPosition(Vec2(kCornerInset, _windowSize.height - kCornerInset));
    _buttonLayer->addChild(menu);
}

void TOV_DisplayScene::addDoneButton() {
    _doneItem = MenuItemImage::create(kDonePictures[0], kDonePictures[1], this, &TOV_DisplayScene::doneMenuCallBack);
    if (!_doneItem) return;
    // The height above the bottom edge is a multiple of the button's own height, so it follows the
    // picture's size.
    _doneItem->setPosition(Vec2(_windowSize.width * 0.5f, kDoneRaise * _doneItem->getContentSize().height));
    _doneLayer->addChild(StoryKit::menuAtOrigin(_doneItem));
}

// The badge in the top-right corner, level with share; the shortcut button below it.
void TOV_DisplayScene::addShellWidgets() {
    _portalBadge = JXzantoSprite::create();
    // Computed outside the null check because the shortcut button is placed from it even when no
    // badge could be made.
    const Vec2 badgeAt(_windowSize.width - kCornerInset, _windowSize.height - kCornerInset);
    if (_portalBadge) {
        _portalBadge->setPosition(badgeAt);
        _buttonLayer->addChild(_portalBadge);
    }
    _shortcutButton = JXAddShortcutSprite::create();
    _shortcutButton->setPosition(Vec2(badgeAt.x, badgeAt.y - kShortcutBelowBadge));
    _buttonLayer->addChild(_shortcutButton);
}

// Runs once, after the delay that init schedules.
void TOV_DisplayScene::loadCB(float) { VWAD::showInterstritial(); }

void TOV_DisplayScene::particleEffect() {
    ParticleSystem* burst = ParticleSystem::create(kBurstFile);
    if (!burst || !_pictureLayer) return;
    burst->setPosition(Vec2(_windowSize.width * kBurstX, _windowSize.height * kBurstY));
    // The burst removes itself when it ends, so nothing needs to keep a pointer to it.
    burst->setAutoRemoveOnFinish(true);
    _pictureLayer->addChild(burst, kBurstZ);
}

void TOV_DisplayScene::facebookClickCallBack(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    // Disabled at once, so a second tap cannot start another save. It is enabled again by
    // shareSaved when no sheet opens, or by the notification handler.
    if (_shareItem) _shareItem->setEnabled(false);
    Vector<Node*> nodes;
    // Only these two layers go into the picture. The buttons and the stars hang in other layers
    // and stay out of it.
    if (_backgroundLayer) nodes.pushBack(_backgroundLayer);
    if (_pictureLayer) nodes.pushBack(_pictureLayer);
    // The screen is held until the picture is written, whatever happens to it meanwhile.
    RefPtr<TOV_DisplayScene> self(this);
    JXUtilities::saveScreenToFile(kScreenshotName, &nodes,
                                  [self](const std::string& path, bool saved) { self->shareSaved(path, saved); });
}

// Opens the sheet only if the file was saved and the screen is still running. The save may end
// after the player has left, and then no sheet should appear over another screen.
void TOV_DisplayScene::shareSaved(const std::string& path, bool saved) {
    if (!saved) {
        logError("display: the screenshot %s could not be saved; nothing is shared", path.c_str());
    } else if (isRunning()) {
        // The sheet is up: the button comes back with the foreground notification, so a second
        // tap meanwhile cannot open a second sheet.
        VWSharers::showNativeShareUI("", path);
        return;
    }
    // No sheet opened: nothing would bring the button back.
    if (_shareItem) _shareItem->setEnabled(true);
}

// The button is disabled first, so a second tap cannot replace the scene twice. The part is reset
// before the map scene is built, so the map starts from the reset state.
void TOV_DisplayScene::doneMenuCallBack(Ref*) {
    if (_doneItem) _doneItem->setEnabled(false);
    StoryKit::playClick(StoryKit::kMainButtonSound);
    GameSharedService::getGameInstance()->resetPart();
    Director::getInstance()->replaceScene(TOV_HallScene::scene());
    VWAD::showStickee(false, kStickeePosition);
}

// Called through the notification registered in init, after a share sheet has left the button
// disabled.
void TOV_DisplayScene::enableShareButton(Ref*) {
    if (_shareItem) _shareItem->setEnabled(true);
}

void TOV_DisplayScene::openzantoClick() { VWSpread::openzantoUrl(); }
void TOV_DisplayScene::addToScreen() { VWSpread::addToScreen(); }
void TOV_DisplayScene::emailClickCallBack(Ref*) {}

void TOV_DisplayScene::replayClickCallBack(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    GameSharedService::getGameInstance()->resetAll();
}

// Builds the name from the saved number: 7 gives 7.png, and with nothing saved the result is
// 0.png.
std::string TOV_DisplayScene::getPicturePath() const {
    return std::to_string(UserDefault::getInstance().getIntegerForKey(kPictureKey, 0)) + ".png";
}

void TOV_DisplayScene::fbSharePictureDidFailed() { VWSharers::hideActivity(); }
void TOV_DisplayScene::fbSharePictureDidFinish() { VWSharers::hideActivity(); }
void TOV_DisplayScene::fbLoginDidFailed(const std::string&) { VWSharers::hideActivity(); }
void TOV_DisplayScene::fbLoginDidFinish(const std::string&, const std::string&, const std::string&, const std::string&,
                                        const std::string&, double) {}
void TOV_DisplayScene::clickDrawButton() { StoryKit::playClick(StoryKit::kMainButtonSound); }

void TOV_DisplayScene::screenshotsClickCallBack(Ref*) {
    Vector<Node*> nodes;
    if (_backgroundLayer) nodes.pushBack(_backgroundLayer);
    if (_pictureLayer) nodes.pushBack(_pictureLayer);
    const std::string path = getPicturePath();
    (void)path;
}

// Starts kStarCount independent chains. Each star that ends is replaced by one new star, so the
// number on screen stays the same.
void TOV_DisplayScene::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i) addStar();
}

// Runs as the last action of a star's sequence and receives that star.
void TOV_DisplayScene::removeStarCallFunc(Node* star) {
    if (star) star->removeFromParentAndCleanup(true);
    addStar();
}

// A star grows in and fades in, holds a moment, shrinks out and fades out, then hands over to a
// new one somewhere else: the stars never stop.
void TOV_DisplayScene::addStar() {
    if (!_starLayer) return;
    Sprite* star = Sprite::create(kStarPicture);
    if (!star) return;
    star->setPosition(Vec2(_windowSize.width * Random::rand01(), _windowSize.height * Random::rand01()));
    // Starts invisible and at zero size, because the first actions grow and fade it in from there.
    star->setOpacity(0);
    star->setScale(0);
    _starLayer->addChild(star);
    // The paired actions have separate random lengths of up to a second, and a pair lasts as long
    // as its longer one: 0.3 and 0.8 take 0.8 seconds. This keeps the stars out of step with each
    // other.
    star->runAction(
        Sequence::create(Spawn::create(ScaleTo::create(Random::rand01(), 1.0f), FadeIn::create(Random::rand01())),
                         DelayTime::create(kStarHoldSeconds),
                         Spawn::create(ScaleTo::create(Random::rand01(), 0.0f), FadeOut::create(Random::rand01())),
                         CallFuncN::create(this, &TOV_DisplayScene::removeStarCallFunc)));
}

// Moves a node under a new parent without stopping what it runs.
static void reparent(Node* node, Node* parent, int z) {
    // A node already under this parent is left alone, and its z is not changed either.
    if (!node || !parent || node->getParent() == parent) return;
    // Keeps the node alive between the two parents. Removal without clean-up leaves its actions
    // and timers in place, unlike StageHandOver::move, which stops them.
    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
}

// Puts the background inside the holder, so the returned node carries background and content
// together. Calling it again moves nothing.
Node* TOV_DisplayScene::backgroundNode(Layer*) {
    reparent(_backgroundLayer, _pictureHolder, kBackgroundInPictureZ);
    return _pictureHolder;
}

Node* TOV_DisplayScene::coverDoodleNode(Layer*) { return _doodleNode; }

// Takes the finished doodle as the new picture holder, with an optional cover above it. A null
// node changes nothing.
void TOV_DisplayScene::didDoodleFinish(Node* node, Node* cover) {
    if (!node) return;
    // Remembered before the member is overwritten, since the next check needs to know whether the
    // background sits in the old holder.
    Node* oldHolder = _pictureHolder;
    _pictureHolder = node;
    // If backgroundNode had moved the background into the old holder, it goes back to the scene,
    // this layer's parent, at z 0, where scene first put it.
    if (_backgroundLayer && oldHolder && _backgroundLayer->getParent() == oldHolder && getParent())
        reparent(_backgroundLayer, getParent(), 0);
    reparent(node, _pictureLayer, kDoodleZ);
    // Set after re-parenting, because the position counts in the picture layer's coordinates.
    node->setPosition(Vec2(kSizeDevice.width / 2, kSizeDevice.height / 2));
    if (!cover) return;
    _doodleNode = cover;
    reparent(cover, _pictureLayer, kDoodleCoverZ);
    // Node and cover now share a parent, so equal positions line them up.
    cover->setPosition(node->getPosition());
}
