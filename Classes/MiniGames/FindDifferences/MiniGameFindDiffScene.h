// The odd picture game: a grid of pictures with one that differs; the child taps it. Every tap
// ends the grid: the pictures fade out and 40 frames later a new grid comes, of a new picture
// group. A find scores 2 and after 3, 6, 9 and 12 finds the grid grows from 2x2 to 4x4. 45 s.
//
//   MiniGameFindDiffScene::scene()     the game's scene, count-down first (the frame opens it)
//   MiniGameFindDiffScene::create()    the play layer alone, with its first grid
//   registerInFrame()                  puts scene() in the frame's table as game 6 (done once at
//                                      load; tests that empty the table call it again)
//   goStart()                          the count-down ended
//   getPairId() / confirmRuleDifId()   the next group, the odd cell
//   InitPicMatrix(rows, columns)       builds a grid; ChangMatrixStyle() replaces the current one
//   onTouchBegan(touch)                a tap: the picture under it, if any (every touch is taken)
//   GameTimeUpdate() / ToResult()      the clock step, the game-over panel's OK
//   getPlay / getPictures / getMark / getRows / getColumns / getFinds / getOddIndex /
//   getLastPair / getPictureSize / isWaiting / getWaitCounter / getOtherPictureNumber   for tests
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/FindDifferences/Picture.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/core/EventListenerTouch.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine

class MiniGameFindDiffScene : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    static constexpr int kPictureZ = 2;
    static constexpr int kMarkZ = 2;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameFindDiffScene)
    static bool registerInFrame();
    ~MiniGameFindDiffScene() override;

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void ToResult() override;
    void goStart() override;

    int getPairId();
    void confirmRuleDifId();
    void InitPicMatrix(int rows, int columns);
    void ChangMatrixStyle();
    using MiniGameBaseLayer::onTouchBegan;
    bool onTouchBegan(engine::Touch* touch);
    void GameTimeUpdate();

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    const engine::Vector<Picture*>& getPictures() const { return _pictures; }
    engine::Sprite* getMark() const { return _mark; }
    int getRows() const { return _rows; }
    int getColumns() const { return _columns; }
    int getFinds() const { return _finds; }
    int getOddRow() const { return _oddRow; }
    int getOddColumn() const { return _oddColumn; }
    int getOddIndex() const { return _oddIndex; }
    int getLastPair() const { return _lastPair; }
    int getOtherPictureNumber() const { return _otherNumber; }
    const engine::Size& getPictureSize() const { return _pictureSize; }
    bool isWaiting() const { return _waiting; }
    int getWaitCounter() const { return _waitCounter; }

protected:
    MiniGameFindDiffScene();

private:
    void showMark(const std::string& picture, const engine::Vec2& at);
    void endGrid();

    MiniGamePlayProtocol::MiniGamePlay _play;
    engine::Sprite* _mark = nullptr;  // a child of this layer
    engine::Vector<Picture*> _pictures;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    engine::Size _design;
    engine::Size _pictureSize;
    int _rows = 2;
    int _columns = 2;
    int _finds = 0;
    int _oddRow = 0;
    int _oddColumn = 0;
    int _oddIndex = 0;
    int _lastPair = -1;
    int _otherNumber = 0;
    int _waitCounter = 0;
    bool _waiting = false;
};
