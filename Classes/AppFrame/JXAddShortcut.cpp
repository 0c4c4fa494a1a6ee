/*
 * Counts offers, opens the dialog when one is due and remembers that the player confirmed. An
 * offer arrives through the slot filled at start-up or from the pulsing button; showDialog counts
 * it and sets a one-shot timer, and _showDialog then builds the layer and hangs it in the overlay.
 * The layer reports back through its delegate, so the controller alone closes the overlay.
 * Confirming also posts a notification that makes the button shrink, and the saved flag blocks
 * later offers.
 */
#include "AppFrame/JXAddShortcut.h"

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VWSpread.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

const char* const kNotificationHideAddShortcutMenu = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";
const char* const kKeyResumeAppNum = "UDK_RESUME_APP_NUM";
const char* const kKeyHasShortcut = "UDK_HAS_ZANTO_SHORTCUT";

namespace {
const char* const kFramePicture = "shortcut/ui_tkt.png";
const char* const kClosePicture = "shortcut/ui_gb.png";
const char* const kDoneNormal = "shortcut/ui_btn_1.png";
const char* const kDonePressed = "shortcut/ui_btn_2.png";
const char* const kButtonPicture = "shortcut/add_2_screen.png";
const char* const kTapSound = "sub_button.mp3";

const char* const kEventAutoOpen = "AutoDisplayzantoInterstitial";
const char* const kEventButton = "DisplayzantoInterstitial";
const char* const kEventConfirm = "ClickzantoOK";

const engine::Vec2 kCloseOffset(236.0f, 268.0f);  // from the frame's centre
const engine::Vec2 kDoneOffset(0.0f, -165.0f);

// Its constructor runs during static initialisation and stores only a lambda. The controller
// itself is created on the first call of getInstance().
struct ShortcutOfferRegistrar {
    ShortcutOfferRegistrar() {
        AppFrameSeams::get().shortcutOffer = [](bool forced) { JXAddShortcut::getInstance()->showDialog(forced); };
    }
};
const ShortcutOfferRegistrar registrar;

engine::Menu* addButton(engine::Node* parent, engine::MenuItemImage* item, const engine::Vec2& at) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(at);
    parent->addChild(menu);
    return menu;
}
}  // namespace

// --- the controller -----------------------------------------------------------------------------

JXAddShortcut* JXAddShortcut::getInstance() {
    static JXAddShortcut* instance = new JXAddShortcut();
    return instance;
}

bool JXAddShortcut::hasShortcut() const {
    return engine::UserDefault::getInstance().getBoolForKey(kKeyHasShortcut, false);
}

void JXAddShortcut::turnoffShortcut() { engine::UserDefault::getInstance().setBoolForKey(kKeyHasShortcut, true); }

// Offers made while the dialog is up or after confirmation are not counted. Otherwise every call
// counts, forced ones too: after three automatic offers a forced one makes four, and the next
// automatic one is the fifth and opens.
void JXAddShortcut::showDialog(bool forced) {
    if (isDialogUp() || hasShortcut()) return;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int offers = store.getIntegerForKey(kKeyResumeAppNum, 0) + 1;
    // Saved before the period check, so offers that open nothing still move the count forward
    // across launches.
    store.setIntegerForKey(kKeyResumeAppNum, offers);
    store.flush();
    // Automatic offers pass at counts 5, 10, 15 and so on; a forced offer passes at any count.
    if (!forced && offers % kAutomaticOfferPeriod != 0) return;
    if (!forced) VWAD::logFlurryEvent(kEventAutoOpen);
    // One timer per controller: due offers in the same frame open one dialog.
    engine::Director::getInstance()->getScheduler()->schedule(&JXAddShortcut::_showDialog, this, 0.0f, 0, 0.0f, false);
}

void JXAddShortcut::_showDialog(float) {
    // Checked again because the timer fires later than the check in showDialog.
    if (isDialogUp()) return;
    // Built before the overlay is opened, so a missing picture leaves no empty holder behind.
    JXAddShortcutLayer* dialog = JXAddShortcutLayer::create();
    if (!dialog) {
        engine::log("shortcut offer: the dialog could not be built");
        return;
    }
    engine::Node* holder = _overlay.open();
    dialog->setDelegate(this);
    holder->addChild(dialog);
    // The pointer is kept only if the holder could be attached, so getDialog() does not return a
    // layer that never reached the screen.
    if (_overlay.attach(0)) _dialog = dialog;
}

void JXAddShortcut::onRemoveDialog() {
    _overlay.close();
    _dialog = nullptr;
}

// --- the dialog ---------------------------------------------------------------------------------

JXAddShortcutLayer* JXAddShortcutLayer::create() {
    auto* layer = new JXAddShortcutLayer();
    if (!layer->init()) {
        // The layer joins the autorelease pool only after init succeeds, so a failed one has to be
        // deleted here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* JXAddShortcutLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the dialog cannot be built, the caller gets an empty scene and not null.
    if (JXAddShortcutLayer* layer = create()) scene->addChild(layer, 0);
    return scene;
}

bool JXAddShortcutLayer::init() {
    if (!engine::Layer::init()) return false;
    _winSize = engine::Director::getInstance()->getWinSize();
    engine::Sprite* frame = engine::Sprite::create(kFramePicture);
    auto* close = engine::MenuItemImage::create(kClosePicture, kClosePicture, this,
                                                &JXAddShortcutLayer::menuCloseCallback);
    auto* done = engine::MenuItemImage::create(kDoneNormal, kDonePressed, this, &JXAddShortcutLayer::menuDoneCallback);
    // All three pictures are checked before the first addChild, so a failed init leaves no
    // half-built dialog.
    if (!frame || !close || !done) return false;

    // Starts fully transparent and fades to kShadeOpacity, 150 of 255, so the scene below darkens
    // but stays visible.
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), _winSize.width, _winSize.height);
    shade->setPosition(engine::Vec2::ZERO);
    shade->runAction(engine::FadeTo::create(kShadeFadeSeconds, kShadeOpacity));
    addChild(shade);

    // Added after the shade and before the frame, which places the frame and its buttons above it.
    // With self-dismiss off, the dialog is left to close through its own buttons.
    _modal = JXUI::JXPopLayer::create();
    _modal->setIsSelfDismiss(false);
    addChild(_modal);

    frame->setPosition(engine::Vec2(_winSize.width / 2, _winSize.height / 2));
    frame->setScale(0.0f);
    frame->runAction(engine::ScaleTo::create(kFrameGrowSeconds, 1.0f));
    addChild(frame);
    _frame = frame;

    // The buttons are children of the frame and grow with it from scale 0. Their positions count
    // from its lower left corner: a 600 by 700 frame has its centre at (300, 350), which puts the
    // close button at (536, 618) and the confirm button at (300, 185).
    const engine::Size box = frame->getContentSize();
    const engine::Vec2 centre(box.width / 2, box.height / 2);
    _closeMenu = addButton(frame, close, centre + kCloseOffset);
    _doneMenu = addButton(frame, done, centre + kDoneOffset);
    return true;
}

void JXAddShortcutLayer::onEnter() { engine::Layer::onEnter(); }

void JXAddShortcutLayer::menuCloseCallback(engine::Ref*) {
    // The layer does not remove itself; without a delegate the tap has no effect.
    if (_delegate) _delegate->onRemoveDialog();
}

void JXAddShortcutLayer::menuDoneCallback(engine::Ref* sender) {
    VWAD::logFlurryEvent(kEventConfirm);
    VWSpread::addToScreen();
    engine::NotificationCenter::getInstance()->postNotification(kNotificationHideAddShortcutMenu);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setBoolForKey(kKeyHasShortcut, true);
    store.flush();
    // Closing comes last, since the delegate closes the overlay that holds this layer.
    menuCloseCallback(sender);
}

// --- the button ---------------------------------------------------------------------------------

JXAddShortcutSprite* JXAddShortcutSprite::create() {
    auto* node = new JXAddShortcutSprite();
    node->autorelease();
    node->init();
    return node;
}

// Pairs with addObserver in init, so the notification centre keeps no pointer to a destroyed node.
JXAddShortcutSprite::~JXAddShortcutSprite() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool JXAddShortcutSprite::init() {
    if (!engine::Node::init()) return false;
    _button = engine::MenuItemImage::create(kButtonPicture, kButtonPicture, this,
                                            &JXAddShortcutSprite::openAddShortcutDiglog);
    if (!_button) {
        engine::log("shortcut button: no picture %s", kButtonPicture);
        // A missing picture still counts as success: the node stays usable without a button, and
        // getContentSize() then reports an empty size.
        return true;
    }
    engine::Menu* menu = engine::Menu::createWithItem(_button);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);

    _button->setScale(0.0f);
    _button->runAction(engine::Sequence::create(engine::DelayTime::create(kEntranceDelay),
                                                engine::ScaleTo::create(kEntranceStepSeconds, kEntranceOvershoot),
                                                engine::ScaleTo::create(kEntranceStepSeconds, 1.0f)));
    // Runs beside the entrance and not after it. The entrance ends at 0.5 + 0.2 + 0.2 = 0.9
    // seconds, while the first pulse waits 2.0 seconds, so the two do not scale the button at the
    // same time. One full round takes 2.4 seconds.
    _button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kPulseRestSeconds), engine::ScaleTo::create(kPulseStepSeconds, kPulseBig),
        engine::ScaleTo::create(kPulseStepSeconds, 1.0f), engine::ScaleTo::create(kPulseStepSeconds, kPulseSmall),
        engine::ScaleTo::create(kPulseStepSeconds, 1.0f))));
    if (JXAddShortcut::getInstance()->hasShortcut()) _button->setVisible(false);

    engine::NotificationCenter::getInstance()->addObserver(this, &JXAddShortcutSprite::hideAddShortcutMenu,
                                                           kNotificationHideAddShortcutMenu);
    return true;
}

engine::Size JXAddShortcutSprite::getContentSize() const {
    return _button ? _button->getContentSize() : engine::Size();
}

void JXAddShortcutSprite::openAddShortcutDiglog(engine::Ref*) {
    engine::AudioEngine::getInstance().playEffect(kTapSound);
    VWAD::logFlurryEvent(kEventButton);
    JXAddShortcut::getInstance()->showDialog(true);
}

void JXAddShortcutSprite::hideAddShortcutMenu(engine::Ref*) {
    if (!_button) return;
    // The endless pulse has to stop first, or it would keep scaling the button against the shrink.
    _button->stopAllActions();
    _button->runAction(engine::ScaleTo::create(kHideSeconds, 0.0f));
}
