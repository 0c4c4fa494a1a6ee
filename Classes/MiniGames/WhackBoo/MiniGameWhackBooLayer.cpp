/*
 * Runs one play from two timers and a per-frame update. Each wave tick composes a set of items for
 * the seconds played, writes their types into the slots, gives each filled slot to a random free
 * item and sends those items up. A tap comes back through the item's menu callback and changes the
 * clock and the static score, which update passes to the play before it checks for the end. Slots
 * are cleared for each wave, while an item keeps its type and out flag until it is idle again, so
 * waves can overlap.
 */
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"

#include <new>
#include <vector>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/WhackBoo/WhackBands.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

// The item's menu lies between the hole picture and the rim, so a rising or sinking item passes
// behind the rim.
constexpr int kItemZ = 1;
constexpr int kRimZ = 2;
constexpr float kItemYOfHole = 0.25f;
constexpr const char* kHolePicture = "dong2.png";
constexpr const char* kRimPicture = "dong1.png";

std::string picture(const std::string& name) { return MiniGameUtil::getWhackBooPath(name); }

// Kept for its initialiser: the call registers the scene function during static initialisation.
const bool kRegisteredAtLoad = MiniGameWhackBooLayer::registerInFrame();

}  // namespace

// Shared by all instances and zeroed in init, so creating another layer also clears the score of
// one still in play.
int MiniGameWhackBooLayer::score = 0;

MiniGameWhackBooLayer::MiniGameWhackBooLayer() : _play(kMiniGameWhackBoo) {}

bool MiniGameWhackBooLayer::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameWhackBoo, &MiniGameWhackBooLayer::scene);
}

Scene* MiniGameWhackBooLayer::scene() {
    MiniGameWhackBooLayer* layer = create();
    if (!layer) {
        logError("whack: the game could not be set up");
        return nullptr;
    }
    // Assembling comes before initCountDownLayer, which hands getParent() to the play and so needs
    // the layer to be in its scene.
    Scene* scene = layer->_play.assembleScene(layer);
    if (!scene) return nullptr;
    // The bar is made for 60 s and told 45 at once, so it counts from 45.
    if (MiniGameCommomBgLayer* bar = layer->_play.topBar()) bar->getScoreAndTimer(kStartSeconds, 0);
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    VWAD::showAD(true);
    initTouch();
    _design = MiniGameUtil::designSize();
    score = 0;
    _seconds = 0;
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    _scale = 1.0f;
    for (int i = 0; i < kHoles; ++i) {
        whackSelectState* slot = whackSelectState::create();
        if (!slot) return false;
        _slots.pushBack(slot);
    }
    resetCardTypeInfo();
    initAllCardItem();
    // initAllCardItem returns nothing and stops early when a hole or item picture fails; the item
    // count is how that failure is noticed here.
    if (_items.size() != static_cast<size_t>(kHoles)) return false;
    scheduleUpdate();
    // Both timers run from set-up, not from the start of play.
    schedule(&MiniGameWhackBooLayer::createWhack, kWaveSeconds);
    // Ticks outside play are dropped by both methods, so the first wave can come at any moment
    // within 1.2 s of the start.
    schedule(&MiniGameWhackBooLayer::updateTime, kSecondSeconds);
    return true;
}

// Every touch is accepted and nothing is done with it; it does not swallow, so the top bar's
// pause button beneath still gets its taps. The items get theirs through their own menus,
// which are drawn above the layer and asked first.
void MiniGameWhackBooLayer::initTouch() {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [](Touch*, Event*) {};
    listener->onTouchEnded = [](Touch*, Event*) {};
    listener->onTouchCancelled = listener->onTouchEnded;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Fills the grid row by row from the top. Row 0, column 0 lies 200 left of the middle and 185
// above 0.4 of the height, with tag 1; row 2, column 1 lies in the middle and 185 below, with tag
// 8. Each item sits in a menu and each menu in a hole, a nesting that getHole and restMenu climb
// back up.
void MiniGameWhackBooLayer::initAllCardItem() {
    for (int i = 0; i < kGridSide; ++i) {
        for (int j = 0; j < kGridSide; ++j) {
            Sprite* hole = Sprite::create(picture(kHolePicture));
            if (!hole) {
                logError("whack: no hole picture");
                return;
            }
            hole->setPosition(_design.width / 2 + (-kHoleSpacingX + kHoleSpacingX * j) * _scale,
                              _design.height * kGridYOfHeight + (kHoleSpacingY - kHoleSpacingY * i) * _scale);
            addChild(hole);

            // A first picture for all three looks; createWhack puts in the one for the item's type
            // before the item rises.
            const std::string cover = picture(picName[kWhackShieldedCoin]);
            MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(
                cover, cover, cover, [this](Ref* sender) { selectCardItemMenuCallFunc(sender); });
            if (!item) {
                logError("whack: no item picture");
                return;
            }
            const Size holeSize = hole->getContentSize();
            item->setTag(kGridSide * i + j + 1);
            item->setAnchorPoint(Vec2(0.5f, 0.5f));
            item->setInitPosition(Vec2(holeSize.width * 0.5f, holeSize.height * kItemYOfHole));
            item->setVisible(false);
            _items.pushBack(item);
            Menu* menu = Menu::createWithItem(item);
            // With the menu at the hole's origin, the item's position is measured in the hole's
            // own coordinates.
            menu->setPosition(Vec2::ZERO);
            hole->addChild(menu, kItemZ);

            // A missing rim is tolerated, unlike a missing hole or item, which ends the building.
            if (Sprite* rim = Sprite::create(picture(kRimPicture))) {
                rim->setPosition(holeSize.width * 0.5f, holeSize.height * 0.5f);
                hole->addChild(rim, kRimZ);
            }
        }
    }
}

Node* MiniGameWhackBooLayer::getHole(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    Node* menu = _items.at(static_cast<size_t>(index))->getParent();
    return menu ? menu->getParent() : nullptr;
}

void MiniGameWhackBooLayer::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameWhackBooLayer::goStart() { _play.goStart(); }

void MiniGameWhackBooLayer::update(float) {
    if (_play.state() != kPlayPlaying) return;
    _play.setScore(score);
    // Clocks and bombs move the frame count, so the end is where the seconds shown reach 0.
    if (_play.clockStep()) _play.endPlay(getParent(), this);
}

// Counts seconds really played, which clocks and bombs leave alone. Two clocks hit and no bombs
// make a play of 55 s, so this can run past the 45 the bar starts from.
void MiniGameWhackBooLayer::updateTime(float) {
    if (_play.state() == kPlayPlaying) ++_seconds;
}

void MiniGameWhackBooLayer::ToResult() {
    // Handed over once more because update passes the score on only while playing.
    _play.setScore(score);
    _play.toResult();
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(Ref* sender) {
    auto* item = dynamic_cast<MiniGameWhackItem*>(sender);
    // Rising, sinking and already hit items are refused here, so one appearance cannot be scored
    // twice.
    if (!item || item->getState() != MiniGameWhackItem::kOut) return;
    // The first tap leaves state, type and stay time as they are: the coin can be tapped again at
    // once, now scores its 100 points, and sinks when it would have anyway.
    if (item->getType() == kWhackShieldedCoin && item->hasShield()) {
        item->breakShield();
        playMiniGameEffect(WhackBoo::kShieldSound);
        return;
    }
    hit(item);
}

void MiniGameWhackBooLayer::hit(MiniGameWhackItem* item) {
    const whackType type = item->getType();
    playMiniGameEffect(WhackBoo::soundFor(type));
    _play.clock().addFrames(WhackBoo::framesFor(type));
    // Takes the item out of kOut at once but keeps its type, which displayScore still needs on the
    // next line.
    item->bSelectedAndFadeOut();
    score += item->displayScore();
}

// The order matters: slots are cleared, the step book is brought up to the current second, and
// only then is the wave composed from it. Types are dealt to all chosen items before any of them
// starts to move.
void MiniGameWhackBooLayer::createWhack(float) {
    if (_play.state() != kPlayPlaying) return;
    resetCardTypeInfo();
    const int band = WhackBoo::bandForSeconds(_seconds);
    updateCurrentStep(_seconds);
    writeWave(WhackBoo::composeWave(band, _steps));
    for (whackSelectState* slot : _slots) {
        if (slot->isEmpty() || slot->taken) continue;
        slot->taken = true;
        initWhackType(slot->type);
    }
    const Vec2 offset(0, kOutDistance * _scale);
    for (MiniGameWhackItem* item : _items) {
        // Items of earlier waves also have a type but are kOut or kMoving; the ones just dealt are
        // still kIdle, so only they start.
        if (item->getType() == kWhackNoType || item->getState() != MiniGameWhackItem::kIdle) continue;
        item->showPicture(picture(picName[item->getType()]));
        item->goOut(offset, _seconds);
    }
}

// These six write the slots for one fixed band each, from the step book as it stands. They neither
// clear the slots first nor make an item rise.
void MiniGameWhackBooLayer::init10To20Info() { writeWave(WhackBoo::composeWave(1, _steps)); }
void MiniGameWhackBooLayer::init20To30Info() { writeWave(WhackBoo::composeWave(2, _steps)); }
void MiniGameWhackBooLayer::init30To40Info() { writeWave(WhackBoo::composeWave(3, _steps)); }
void MiniGameWhackBooLayer::init40To50Info() { writeWave(WhackBoo::composeWave(4, _steps)); }
void MiniGameWhackBooLayer::init50To60Info() { writeWave(WhackBoo::composeWave(5, _steps)); }
void MiniGameWhackBooLayer::init60To70Info() { writeWave(WhackBoo::composeWave(6, _steps)); }

void MiniGameWhackBooLayer::writeWave(const WhackBoo::WhackWave& w) {
    resetCardTypeInfo(w.counts[0], w.counts[1], w.counts[2], w.counts[3], w.counts[4]);
}

// Touches the slots only; items already out keep their type and finish their stay.
void MiniGameWhackBooLayer::resetCardTypeInfo() {
    for (whackSelectState* slot : _slots) slot->clear();
    spriteTypeArry.fill(kNoSpriteType);
}

// The special items are counted as used first; then the groups go into the slots in type order.
// A negative count writes nothing, and nothing after it.
void MiniGameWhackBooLayer::resetCardTypeInfo(int a, int b, int c, int d, int e) {
    const WhackBoo::WhackWave w = WhackBoo::wave(a, b, c, d, e);
    _steps.countWave(w);
    // Counts of 3, 1, 0, 1, 0 put the first type in slots 0 to 2, the second in slot 3 and the
    // fourth in slot 4. Slots 5 to 8 are left as they were, which is why createWhack clears them
    // beforehand.
    size_t next = 0;
    for (whackType t = kWhackPlainCoin; t <= kWhackBomb; ++t) {
        const int n = w.counts[t];
        if (n < 0) break;
        for (int k = 0; k < n; ++k) {
            // Nine slots are the limit: the items already written stay and the rest of the wave is
            // dropped.
            if (next >= _slots.size()) {
                logError("whack: a wave of more than %d items", kHoles);
                return;
            }
            whackSelectState* slot = _slots.at(next++);
            slot->type = t;
            slot->taken = false;
        }
    }
}

// With every item already out (three waves can overlap), the slot is skipped and its special
// item is not counted against the step's quota: it never appeared.
void MiniGameWhackBooLayer::initWhackType(whackType type) {
    std::vector<MiniGameWhackItem*> free;
    for (MiniGameWhackItem* item : _items) {
        // The out flag is asked, not the state: an item dealt a moment ago in this same wave is
        // still kIdle, and going by state could give it a second slot.
        if (!item->isOut()) free.push_back(item);
    }
    if (free.empty()) {
        _steps.uncount(type);
        return;
    }
    MiniGameWhackItem* chosen = free[static_cast<size_t>(Random::random()) % free.size()];
    chosen->setOut(true);
    chosen->initCardPicType(type);
}

bool MiniGameWhackBooLayer::bPicSelected(int type, int count) const {
    // Capped at the slot count, so a large count cannot read past the end; a count of 5 looks at
    // slots 0, 2 and 4.
    const int end = count < static_cast<int>(_slots.size()) ? count : static_cast<int>(_slots.size());
    for (int i = 0; i < end; i += 2) {
        if (_slots.at(static_cast<size_t>(i))->type == type) return true;
    }
    return false;
}

// After a reset every entry is kNoSpriteType, so that value is then the only one found.
bool MiniGameWhackBooLayer::bTypeSelected(int value) const {
    for (int t : spriteTypeArry) {
        if (t == value) return true;
    }
    return false;
}

void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    if (!item) return;
    std::vector<whackSelectState*> free;
    for (whackSelectState* slot : _slots)
        if (!slot->taken) free.push_back(slot);
    if (free.empty()) return;  // every slot has its item already
    whackSelectState* slot = free[static_cast<size_t>(Random::random() % static_cast<long>(free.size()))];
    // Marking the slot gives each one to a single item. The item gets its type only; its out flag
    // and picture are not changed.
    slot->taken = true;
    item->initCardPicType(slot->type);
}

// The old holes go first: building on top of them would leave two items in every hole.
void MiniGameWhackBooLayer::restMenu() {
    resetCardTypeInfo();
    for (MiniGameWhackItem* item : _items) {
        Node* menu = item->getParent();
        Node* hole = menu ? menu->getParent() : nullptr;
        // Removing the hole takes its menu, item and rim out of the layer with it.
        if (hole) hole->removeFromParentAndCleanup(true);
    }
    // Emptied after the loop that walks it and before the rebuild, which appends: getHole counts
    // on items 0 to 8 being the current ones.
    _items.clear();
    initAllCardItem();
}
