/*
 * Deals the memory game's cards, takes the taps and watches for the end of the play. init() first
 * fills the slots with paired faces, then makes the cards, which each draw a free slot at random.
 * A tap goes to selectCardItemMenuCallFunc(), which remembers the two cards of the pair in
 * progress; the cards run their own turns and report a mismatch back through a listener that
 * lowers the score. update() reads the cards' states and the score to decide when the play is
 * over.
 */
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"

#include <new>
#include <vector>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace CardMemory;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

// Initialising this constant calls registerInFrame() at load, which puts scene() in the factory's
// table.
const bool kRegisteredAtLoad = MiniGameCardMemoryLayer::registerInFrame();

// The grid's middle lies on the column and row between the second and third cards.
constexpr float kHalfGrid = (kGridSide - 1) / 2.0f;

}  // namespace

// One table for the whole program, not one per layer; each deal overwrites it. kNoTheme is -1, so
// an empty entry never matches a theme from 0 to 8.
std::array<int, kPairCount> cardMemoryPicTypeArry = {kNoTheme, kNoTheme, kNoTheme, kNoTheme,
                                                     kNoTheme, kNoTheme, kNoTheme, kNoTheme};

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer() : _play(kMiniGameCardMemory) {}

MiniGameCardMemoryLayer::~MiniGameCardMemoryLayer() {
    // The listeners capture this layer. A card kept alive elsewhere would otherwise call into a
    // destroyed layer when its pair test fails.
    for (MiniGameCardItem* card : _cards) card->setMismatchListener(nullptr);
}

bool MiniGameCardMemoryLayer::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameCardMemory, &MiniGameCardMemoryLayer::scene);
}

Scene* MiniGameCardMemoryLayer::scene() {
    MiniGameCardMemoryLayer* layer = create();
    if (!layer) {
        logError("memory cards: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.assembleScene(layer);
    if (!scene) return nullptr;
    // The countdown is added to the layer's parent, which does not exist yet during init(), so
    // this waits until the scene is assembled.
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    VWAD::showAD(true);
    _design = MiniGameUtil::designSize();
    _expectingFirst = true;
    _firstCard = _secondCard = nullptr;
    _play.setScore(kStartScore);
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    _cardScale = kCardScale;

    _menu = Menu::create();
    if (!_menu) return false;
    _menu->setPosition(Vec2::ZERO);
    _menu->setAnchorPoint(Vec2::ZERO);
    addChild(_menu, kMenuZ);

    // The deal must come before the cards are made, because each card takes its face from a slot.
    resetCardTypeInfo();
    initAllCardItem();
    // initAllCardItem() returns nothing and stops at the first card it cannot make, so the count
    // shows whether the grid is complete.
    if (_cards.size() != static_cast<size_t>(kCardCount)) {
        logError("memory cards: only %zu of %d cards could be made", _cards.size(), kCardCount);
        return false;
    }
    scheduleUpdate();
    return true;
}

bool MiniGameCardMemoryLayer::bTypeSelected(int theme) const {
    for (int t : cardMemoryPicTypeArry) {
        if (t == theme) return true;
    }
    return false;
}

// Looks at even slots only, since both slots of a pair hold the same type. A count of 5 checks
// slots 0, 2 and 4; a count above 16 is cut to 16.
bool MiniGameCardMemoryLayer::bPicSelected(int pictureType, int count) const {
    const int end = count < kCardCount ? count : kCardCount;
    for (int i = 0; i < end; i += 2) {
        if (_slots[i].pictureType == pictureType) return true;
    }
    return false;
}

// Eight different themes of nine; both cards of a pair show the same one of its two pictures.
void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    // Themes left from an earlier deal would count as taken in bTypeSelected(). The redraw below
    // can always find a theme, as at most 7 of the 9 are taken when one is drawn.
    cardMemoryPicTypeArry.fill(kNoTheme);
    for (CarTpye& slot : _slots) slot = CarTpye();
    for (int i = 0; i < kPairCount; ++i) {
        int theme = static_cast<int>(Random::random() % kThemeCount);
        while (bTypeSelected(theme)) theme = static_cast<int>(Random::random() % kThemeCount);
        cardMemoryPicTypeArry[i] = theme;
        // Theme 4 gives type 8 for a roll of 51 to 99 and type 9 for 0 to 50. Types therefore run
        // from 0 to 17.
        const int type = Random::random() % kPictureRollRange > kFirstPictureAbove ? kPicturesPerTheme * theme
                                                                                   : kPicturesPerTheme * theme + 1;
        _slots[2 * i].pictureType = type;
        _slots[2 * i + 1].pictureType = type;
    }
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const float cw = kCardWidth * _cardScale;
    const float ch = kCardHeight * _cardScale;
    const std::string back = cardBackPicture();
    for (int i = 0; i < kGridSide; ++i) {
        for (int j = 0; j < kGridSide; ++j) {
            MiniGameCardItem* card = MiniGameCardItem::createCardItem(
                back, back, back, [this](Ref* sender) { selectCardItemMenuCallFunc(sender); });
            if (!card) {
                logError("memory cards: no card back %s", back.c_str());
                return;
            }
            initCardInfo(card);
            card->setMismatchListener([this]() { _play.addScore(-kMismatchCost); });
            card->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Rows run from the top down. At scale 1 the columns lie 187.5 and 62.5 points left of
            // the middle, then 62.5 and 187.5 right of it; the rows lie 247.5 and 82.5 points
            // above and below the grid's centre height.
            card->setPosition(_design.width / 2 - kHalfGrid * cw + j * cw,
                              kGridCentreYOfHeight * _design.height + kHalfGrid * ch - i * ch);
            _menu->addChild(card);
            _cards.pushBack(card);
        }
    }
}

// This draw is what shuffles the deck, as the deal leaves the two cards of a pair in neighbouring
// slots. With slots 3, 7 and 9 free, a random value of 10 gives index 1, so slot 7.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<int> free;
    for (int i = 0; i < kCardCount; ++i) {
        if (!_slots[i].used) free.push_back(i);
    }
    if (free.empty()) {
        logError("memory cards: every dealt face is taken");
        card->initCardPicType(kNoPicture);
        return;
    }
    const int slot = free[static_cast<size_t>(Random::random() % static_cast<long>(free.size()))];
    _slots[slot].used = true;
    card->initCardPicType(_slots[slot].pictureType);
}

void MiniGameCardMemoryLayer::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameCardMemoryLayer::goStart() { _play.goStart(); }

// Both face down again after a mismatch, or both face up as a pair.
bool MiniGameCardMemoryLayer::isPairSettled() const {
    // Both cards must be set; the caller checks this first. While either one is turning the answer
    // is false.
    const int a = _firstCard->getState();
    const int b = _secondCard->getState();
    if (a == MiniGameCardItem::kFaceDown && b == MiniGameCardItem::kFaceDown) return true;
    return a == MiniGameCardItem::kFaceUp && b == MiniGameCardItem::kFaceUp && _firstCard->isPair(_secondCard);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(Ref* sender) {
    auto* card = dynamic_cast<MiniGameCardItem*>(sender);
    if (!card || card->getState() != MiniGameCardItem::kFaceDown) return;
    // A finished pair is forgotten only at the next tap on a face-down card, which then becomes
    // the first card of a new pair.
    if (_firstCard && _secondCard && isPairSettled()) {
        _firstCard = _secondCard = nullptr;
        _expectingFirst = true;
    }
    if (_expectingFirst) {
        _expectingFirst = false;
        _firstCard = card;
        card->turnFrontWithPreItem(nullptr);
        return;
    }
    // A third card waits until the pair in progress is settled.
    if (_secondCard) return;
    _secondCard = card;
    // The first card may still be turning here. The test waits for the end of this card's own
    // turn.
    card->turnFrontWithPreItem(_firstCard);
}

int MiniGameCardMemoryLayer::countFaceUp() const {
    int n = 0;
    for (const MiniGameCardItem* card : _cards) n += card->getState() == MiniGameCardItem::kFaceUp;
    return n;
}

// The score is reported before the end test, so the last change is passed on too. A card counts as
// face up only after its showing time, so the last pair is seen before the play ends.
void MiniGameCardMemoryLayer::update(float) {
    if (_play.state() != kPlayPlaying) return;
    const int faceUp = countFaceUp();
    _play.reportScore();
    if (_play.score() <= 0 || faceUp == kCardCount) _play.endPlay(getParent(), this);
}

void MiniGameCardMemoryLayer::ToResult() { _play.toResult(); }
