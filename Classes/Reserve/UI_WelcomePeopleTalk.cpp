#include "Reserve/UI_WelcomePeopleTalk.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kCharacterFormat = "ui_smtr_%d.png";
constexpr const char* kBubblePicture = "MiniGameTip/ui_dhk.png";
constexpr int kModalZ = -1;
constexpr int kCharacterZ = 2;
constexpr int kBubbleZ = 2;
constexpr uint8_t kShadeOpacity = 150;
const Vec2 kCharacterAnchor(0.5f, 0.2f);
constexpr float kRestX = 0.45f;        // of the character's width
constexpr float kOffScreenX = -0.5f;   // of the design width
const Vec2 kBubblePoint(234, 408);     // in the character's own space, standing at rest
constexpr float kTextY = 0.5f;         // of the bubble's height

struct TextChoice {
    const char* picture;
    float x;  // of the bubble's width
};
TextChoice textFor(bool firstFlag, bool secondFlag) {
    if (secondFlag) return {"MiniGameTip/ui_dhnr3.png", 0.52f};
    if (firstFlag) return {"MiniGameTip/ui_dhnr1.png", 0.53f};
    return {"MiniGameTip/ui_dhnr2.png", 0.52f};
}
}  // namespace

UI_WelcomePeopleTalk* UI_WelcomePeopleTalk::create(int index, bool firstFlag, bool secondFlag) {
    auto* talk = new (std::nothrow) UI_WelcomePeopleTalk();
    if (talk && talk->initWithIndex(index, firstFlag, secondFlag)) {
        talk->autorelease();
        return talk;
    }
    delete talk;
    return nullptr;
}

bool UI_WelcomePeopleTalk::initWithIndex(int index, bool firstFlag, bool secondFlag) {
    if (!Layer::init()) return false;
    _designSize = kSizeDevice;
    _secondFlag = secondFlag;
    _listener = nullptr;
    _keyMovePosition = Vec2::ZERO;

    _modalLayer = JXUI::JXPopLayer::create();
    if (!_modalLayer) return false;
    _modalLayer->setIsSelfDismiss(false);
    addChild(_modalLayer, kModalZ);
    const Size window = Director::getInstance()->getWinSize();
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 0), window.width, window.height);
    if (!shade) return false;
    shade->setAnchorPoint(Vec2::ZERO);
    shade->setPosition(Vec2::ZERO);
    shade->runAction(FadeTo::create(kShadeSeconds, kShadeOpacity));
    _modalLayer->addChild(shade);

    const std::string picture = StringUtils::format(kCharacterFormat, index);
    _character = Sprite::create(picture);
    if (!_character) {
        log("welcome talk: no character picture \"%s\"", picture.c_str());
        return false;
    }
    _character->setAnchorPoint(kCharacterAnchor);
    _character->setPosition(restingPlace());
    addChild(_character, kCharacterZ);
    if (!addBubble(firstFlag, secondFlag)) return false;

    _character->setPosition(_designSize.width * kOffScreenX, 0);
    _character->runAction(
        Sequence::create(MoveTo::create(kSlideSeconds, restingPlace()),
                         CallFunc::create(this, &UI_WelcomePeopleTalk::afterWelcomePeopleMoveToTargetCallBack)));
    listenToTouches();
    return true;
}

Vec2 UI_WelcomePeopleTalk::restingPlace() const {
    return Vec2(_character->getContentSize().width * kRestX, 0);
}

bool UI_WelcomePeopleTalk::addBubble(bool firstFlag, bool secondFlag) {
    _bubble = Sprite::create(kBubblePicture);
    if (!_bubble) {
        log("welcome talk: no bubble picture \"%s\"", kBubblePicture);
        return false;
    }
    _bubble->setScale(0);
    _bubble->setAnchorPoint(Vec2::ZERO);
    _bubble->setPosition(_character->getNodeToParentTransform().apply(kBubblePoint));
    addChild(_bubble, kBubbleZ);
    const TextChoice choice = textFor(firstFlag, secondFlag);
    if ((_text = Sprite::create(choice.picture))) {
        const Size bubble = _bubble->getContentSize();
        _text->setPosition(bubble.width * choice.x, bubble.height * kTextY);
        _bubble->addChild(_text);
    }
    return true;
}

void UI_WelcomePeopleTalk::listenToTouches() {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);  // the modal layer beneath swallows them
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void UI_WelcomePeopleTalk::afterWelcomePeopleMoveToTargetCallBack() {
    _bubble->runAction(Sequence::create(ScaleTo::create(kBubbleSeconds, 1),
                                        CallFunc::create(this, &UI_WelcomePeopleTalk::setLayerTouchEnableTrue)));
}

void UI_WelcomePeopleTalk::setLayerTouchEnableTrue() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void UI_WelcomePeopleTalk::setLayerTouchEnableFalse() { setTouchEnabled(false); }

bool UI_WelcomePeopleTalk::onTouchBegan(Touch*, Event*) {
    if (_closing) return true;
    _closing = true;
    runAction(Sequence::create(CallFunc::create([this] { welcomePlepleCompleteCallBack(nullptr); }),
                               CallFunc::create([this] { removeSp(nullptr); })));
    return true;
}

void UI_WelcomePeopleTalk::onTouchMoved(Touch*, Event*) {}
void UI_WelcomePeopleTalk::onTouchEnded(Touch*, Event*) {}
void UI_WelcomePeopleTalk::onTouchCancelled(Touch*, Event*) {}

void UI_WelcomePeopleTalk::welcomePlepleCompleteCallBack(Ref*) {
    _bubble->runAction(ScaleTo::create(kExitSeconds, 0));
    _character->runAction(Sequence::create(MoveTo::create(kExitSeconds, Vec2(_designSize.width * kOffScreenX, 0)),
                                           CallFunc::create([this] { removeSp(nullptr); })));
}

void UI_WelcomePeopleTalk::removeSp(Ref*) {
    if (!getParent()) return;  // already gone
    if (_listener) _listener->closeLevelTipAlert();
    removeFromParentAndCleanup(true);
}
