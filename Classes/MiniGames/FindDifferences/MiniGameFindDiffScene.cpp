/*
 * Runs the odd picture game as a loop of grids: a tap is judged in onTouchBegan, endGrid starts
 * the fades and the wait, and update counts the frames and has the next grid built. Score, clock
 * and play state sit in _play, and taps and frames count only while it says playing. _finds drives
 * the difficulty: the grid size, the other picture and the draw of the odd cell all follow from
 * it.
 */
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/FindDifferences/FindDiffRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace FindDifferences;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr const char* kSizePicture = "a1.png";
constexpr const char* kMissMark = "select1.png";
constexpr const char* kFindMark = "select2.png";
// The sounds are named the other way round; the find plays the one called "wrong".
constexpr const char* kFindSound = "touchWrong.mp3";
constexpr const char* kMissSound = "touchCorrect.mp3";
constexpr int kFirstRows = 2;
constexpr int kFirstColumns = 2;

// Registration happens as a side effect of initialising this constant, before any scene is asked
// for.
const bool kRegisteredAtLoad = MiniGameFindDiffScene::registerInFrame();

std::string picture(const char* name) { return MiniGameUtil::getFindDiffPath(name); }

constexpr uint8_t kOpaque = 255;

}  // namespace

MiniGameFindDiffScene::MiniGameFindDiffScene() : _play(kMiniGameFindDiff) {}

MiniGameFindDiffScene::~MiniGameFindDiffScene() {
    // The listener's callback captures this layer, so it must be gone before the layer is. It is
    // null when init gave up early.
    if (_listener) Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
}

bool MiniGameFindDiffScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameFindDiff, &MiniGameFindDiffScene::scene);
}

Scene* MiniGameFindDiffScene::scene() {
    MiniGameFindDiffScene* layer = create();
    if (!layer) {
        logError("odd picture: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.assembleScene(layer);
    if (!scene) return nullptr;
    // The count-down is added after assembleScene because initCountDownLayer passes on
    // getParent(), which is null until the layer has a parent.
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameFindDiffScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    _design = MiniGameUtil::designSize();
    // Every picture has the size of the first; the grid and the taps are laid out by it.
    Sprite* sizer = Sprite::create(picture(kSizePicture));
    // A picture without width or height would leave nothing to tap, so the set-up fails here
    // instead.
    if (!sizer || sizer->getContentSize().width <= 0 || sizer->getContentSize().height <= 0) {
        logError("odd picture: no picture %s to size the grid by", picture(kSizePicture).c_str());
        return false;
    }
    _pictureSize = sizer->getContentSize();

    _mark = Sprite::create(picture(kMissMark));
    if (!_mark) {
        logError("odd picture: no mark %s", picture(kMissMark).c_str());
        return false;
    }
    _mark->setVisible(false);
    addChild(_mark, kMarkZ);

    // The layout reads _design and _pictureSize, so both must be set before the first grid is
    // built.
    InitPicMatrix(kFirstRows, kFirstColumns);
    scheduleUpdate();

    _listener = EventListenerTouchOneByOne::create();
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [](Touch*, Event*) {};
    _listener->onTouchEnded = [](Touch*, Event*) {};
    _listener->onTouchCancelled = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}

void MiniGameFindDiffScene::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameFindDiffScene::goStart() { _play.goStart(); }

int MiniGameFindDiffScene::getPairId() {
    // _lastPair starts at -1, which matches no group, so the first draw is free; after that two
    // grids in a row never share a group.
    _lastPair = drawGroup(_lastPair);
    return _lastPair;
}

void MiniGameFindDiffScene::confirmRuleDifId() {
    const GridCell cell = drawOddCell(_finds);
    _oddRow = cell.row;
    _oddColumn = cell.column;
    // Matches the order in which InitPicMatrix fills _pictures. With 3 rows, column 2 and row 1
    // give 2 * 3 + 1 = 7, the eighth picture. _rows must already be that of the new grid.
    _oddIndex = _oddColumn * _rows + _oddRow;
}

// The size passed must be the one gridSizeForFinds gives for _finds, since the odd cell is drawn
// by _finds alone. A 2x2 grid after 12 finds could draw row 3 and show no odd picture.
void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    _rows = rows;
    _columns = columns;
    const int group = getPairId();
    const std::string odd = picturePath(oddPictureNumber(group));
    _otherNumber = drawOtherPictureNumber(group, _finds);
    const std::string other = picturePath(_otherNumber);
    confirmRuleDifId();

    const float pw = _pictureSize.width;
    const float ph = _pictureSize.height;
    // Centres the grid with its gaps: two columns of 100 wide pictures on a 960 wide design leave
    // (960 - 200 - 20) / 2 = 370 on the left.
    const float left = (_design.width - pw * columns - (columns - 1) * kGap) / 2;
    const float bottom = (kGridHeightShare * _design.height - ph * rows - (rows - 1) * kGap) / 2;
    // Column by column from the left, each from the bottom: the order the odd index counts in.
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec2 centre(left + i * (pw + kGap) + pw / 2, bottom + j * (ph + kGap) + ph / 2);
            Picture* p = Picture::create(i == _oddColumn && j == _oddRow ? odd : other, centre);
            if (!p) {
                logError("odd picture: a grid cell could not be made");
                continue;
            }
            p->fadeIn(kFadeSeconds);
            addChild(p, kPictureZ);
            _pictures.pushBack(p);
        }
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    // The pictures are held both as children and in _pictures. Both must be emptied, or old
    // pictures would stay on screen or shift the indices that taps are compared by.
    for (Picture* p : _pictures) p->removeFromParentAndCleanup(true);
    _pictures.clear();
    InitPicMatrix(_rows, _columns);
}

void MiniGameFindDiffScene::showMark(const std::string& file, const Vec2& at) {
    _mark->setTexture(file);
    // The two marks may differ in size, so the rect is reset to the whole of the new texture.
    if (Texture2D* t = _mark->getTexture()) _mark->setTextureRect(Rect(Vec2::ZERO, t->getContentSize()));
    _mark->setPosition(at);
    _mark->setVisible(true);
}

bool MiniGameFindDiffScene::onTouchBegan(Touch* touch) {
    // The overlays above take the touches out of play; this guards the frames between them.
    if (_waiting || _play.state() != kPlayPlaying) return true;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    int tapped = -1;
    for (size_t i = 0; i < _pictures.size(); ++i) {
        const Vec2& c = _pictures.at(i)->getCentre();
        // The box is the picture's full size around its centre. The gaps keep the boxes apart, so
        // the first hit is the only one.
        if (std::fabs(point.x - c.x) <= _pictureSize.width / 2 && std::fabs(point.y - c.y) <= _pictureSize.height / 2) {
            tapped = static_cast<int>(i);
            break;
        }
    }
    // A tap in a gap or outside the grid costs nothing and leaves the grid standing.
    if (tapped < 0) return true;

    const Vec2 at = _pictures.at(static_cast<size_t>(tapped))->getCentre();
    if (tapped == _oddIndex) {
        playMiniGameEffect(kFindSound);
        _play.addScore(kPointsPerFind);
        ++_finds;
        // The next grid's size; it changes only on the finds where the grid grows.
        const GridSize size = gridSizeForFinds(_finds);
        // Only stored here: the old grid stays up until the wait ends, and ChangMatrixStyle then
        // builds with these values. A miss leaves them alone, so the next grid has the same size.
        _rows = size.rows;
        _columns = size.columns;
        showMark(picture(kFindMark), at);
    } else {
        playMiniGameEffect(kMissSound);
        showMark(picture(kMissMark), at);
    }
    endGrid();
    return true;
}

void MiniGameFindDiffScene::endGrid() {
    _mark->runAction(FadeOut::create(kFadeSeconds));
    for (Picture* p : _pictures) p->fadeOut(kFadeSeconds);
    // From here taps are ignored until update has put up the next grid, so one grid cannot score
    // twice.
    _waiting = true;
    _waitCounter = 0;
}

void MiniGameFindDiffScene::update(float) {
    if (_play.state() != kPlayPlaying) return;
    // The clock runs during the wait too, and goes first: if it ends the play it clears _waiting,
    // and the check below then stops a new grid.
    GameTimeUpdate();
    if (!_waiting) return;
    // The 40th update after the tap passes. At 60 frames a second that is about 0.67 s, longer
    // than the 0.5 s fades.
    if (++_waitCounter < kWaitFrames) return;
    _waiting = false;
    _mark->setVisible(false);
    // The fade left the mark at opacity 0, and showMark only makes it visible, so without this the
    // next mark could not be seen.
    _mark->setOpacity(kOpaque);
    ChangMatrixStyle();
}

// At the end the wait is dropped, so no grid follows a tap made in the last frames.
void MiniGameFindDiffScene::GameTimeUpdate() {
    if (!_play.clockStep()) return;
    _play.endPlay(getParent(), this);
    _waiting = false;
}

void MiniGameFindDiffScene::ToResult() { _play.toResult(); }
