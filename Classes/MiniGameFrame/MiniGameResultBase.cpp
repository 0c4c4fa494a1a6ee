/*
 * Holds what result screens share: the play's numbers, the dimmable layer and the delay before
 * buttons respond. init creates the layer, setPlay stores the numbers, and a derived class sets
 * _panel before makeDigits and popIn.
 */
#include "MiniGameFrame/MiniGameResultBase.h"

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"

bool MiniGameResultBase::init() {
    VWAD::showAD(false);
    if (!Layer::init()) return false;
    _design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    if (!_popLayer) return false;
    // Otherwise the first touch beside the buttons would remove the layer and the panel with it.
    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, _design);
    scheduleUpdate();
    addChild(_popLayer);
    return true;
}

void MiniGameResultBase::update(float) {
    ++_frameCounter;
    if (!_ready && _frameCounter == kReadyFrames) {
        _ready = true;
        // Stepping back happens once and delays the counter passing kReadyFrames. If that were 30,
        // frame 30 would set ready and leave 29, frame 31 would give 30, and frame 32 would give
        // 31, the first value above it.
        _frameCounter = kReadyFrames - 1;
    }
}

void MiniGameResultBase::setPlay(int score, int coins, int highScore) {
    _gameId = globle_GameId;
    _score = score;
    _coins = coins;
    _highScore = highScore;
    _success = isChallengeSuccess(score, targetScore);
}

MiniGameImageLabelSprite* MiniGameResultBase::makeDigits(const std::string& prefix, int value,
                                                         const engine::Vec2& position) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    if (!label || !_panel) return label;
    label->mapDigits(MiniGameUtil::getUICommonPath(prefix));
    label->setPosition(position);
    label->setTextWithSpace(MiniGameUtil::convertIntToString(value), 0, kMiniGameLabelFromFile, kMiniGameLabelCenter);
    _panel->addChild(label);
    return label;
}

void MiniGameResultBase::popIn() {
    _panel->setScale(kPanelStartScale);
    _panel->runAction(engine::ScaleTo::create(kPopSeconds, 1.0f));
    _popLayer->addChild(_panel);
}
