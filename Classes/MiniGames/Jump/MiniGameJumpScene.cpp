/*
 * Puts the jump game's scene together and links the figure's reports to the shared play object,
 * which holds state and score. The scene function creates this layer, whose init builds sky,
 * backdrop and play layer, then adds it to the scene and lays the tap layer over it. A tap reaches
 * the figure as a launch request, and the figure's height comes back as the score. The frame
 * update only watches the state, reporting the score in flight and ending the play once it is
 * over.
 */
#include "MiniGames/Jump/MiniGameJumpScene.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Jump/JumpRules.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace Jump;
using MiniGamePlayProtocol::kPlayOver;
using MiniGamePlayProtocol::kPlayPanelShown;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr const char* kSkyPicture = "bj1.png";
constexpr const char* kBackdropPicture = "bj3.png";

std::string picture(const char* name) { return MiniGameUtil::getJumpPath(name); }

// Initialising this constant is what registers the game; the stored result decides nothing.
const bool kRegisteredAtLoad = MiniGameJumpScene::registerInFrame();

}  // namespace

MiniGameJumpScene::MiniGameJumpScene() : _play(kMiniGameJump) {}

bool MiniGameJumpScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameJump, &MiniGameJumpScene::scene);
}

Scene* MiniGameJumpScene::scene() {
    MiniGameJumpScene* layer = create();
    if (!layer) {
        logError("jump: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.beginScene();
    if (!scene) return nullptr;
    layer->_play.addTopBar(scene);
    scene->addChild(layer, kSceneObjectZ);
    // Only after addChild, since the tap layer is added to this layer's parent.
    layer->initTapLayer();
    return scene;
}

bool MiniGameJumpScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    // Read before the pictures are loaded, because both are sized by it. A missing sky or backdrop
    // is only logged; a missing play layer fails the set-up.
    _design = MiniGameUtil::designSize();
    loadSky();
    loadBackdrop();
    _playLayer = JumpGameLayer::createLevel(this);
    if (!_playLayer) return false;
    addChild(_playLayer, kPlayLayerZ);
    _playLayer->getFollow()->setBackdrops(_sky, _backdrop);
    // The camera was already stepped in loadLevel, but before it was given the backdrops; this
    // step runs with them set, ahead of the first frame. Either may be null.
    _playLayer->getFollow()->step(0);
    scheduleUpdate();
    return true;
}

// The sky repeats upwards over the whole world; only its visible part is drawn.
void MiniGameJumpScene::loadSky() {
    _sky = Sprite::create(picture(kSkyPicture));
    if (!_sky) {
        logError("jump: no sky picture");
        return;
    }
    _sky->getTexture()->setWrap(TextureWrap::Clamp, TextureWrap::Repeat);
    _sky->getTexture()->setFilter(TextureFilter::Linear);
    const Rect rect = _sky->getTextureRect();
    // Only the height grows, to 96000 for a design height of 960; the rectangle then reaches past
    // the texture, which the vertical repeat wrap set above fills.
    _sky->setTextureRect(Rect(rect.origin.x, rect.origin.y, rect.size.width, jumpWorldHeight(_design.height)));
    _sky->setAnchorPoint(Vec2::ZERO);
    _sky->setPosition(Vec2::ZERO);
    addChild(_sky, kBackdropZ);
}

void MiniGameJumpScene::loadBackdrop() {
    _backdrop = Sprite::create(picture(kBackdropPicture));
    if (!_backdrop) {
        logError("jump: no backdrop picture");
        return;
    }
    _backdrop->setAnchorPoint(Vec2::ZERO);
    _backdrop->setPosition(Vec2::ZERO);
    const Size size = _backdrop->getContentSize();
    // Each axis is stretched on its own, so proportions may change; the test avoids dividing by
    // zero.
    if (size.width > 0 && size.height > 0) {
        _backdrop->setScaleX(_design.width / size.width);
        _backdrop->setScaleY(_design.height / size.height);
    }
    addChild(_backdrop, kBackdropZ);
}

void MiniGameJumpScene::initTapLayer() { _play.addTapLayer(getParent(), this); }

void MiniGameJumpScene::goStart() {
    if (_play.state() != kPlayPlaying) return;
    _playLayer->getFigure()->requestLaunch();
}

void MiniGameJumpScene::figureClimbed(float y) {
    // The score never drops, and it is cut to a whole number: 812.7 gives 812. Idle bounces count
    // too, as the figure reports every move.
    if (static_cast<float>(_play.score()) < y) _play.setScore(static_cast<int>(y));
}

void MiniGameJumpScene::update(float) {
    if (_play.state() == kPlayPlaying && _playLayer->getFigure()->getJumpState() == kJumpInFlight) {
        _play.reportScore();
    } else if (_play.state() == kPlayOver) {
        // The panel-shown state matches neither branch, so nothing more is reported or ended from
        // here once it is set.
        _play.endPlay(getParent(), this, kPlayPanelShown);
    }
}

void MiniGameJumpScene::ToResult() { _play.toResult(); }
