// The prize box: one to three closed boxes on a bar; the player opens one, it moves to the
// middle and opens, and the winning box shows the prize of the current prize record and saves
// its key. Done, enabled once the result has shown, leaves the screen. Nothing in the game
// reaches it unless a prize record is set.
//
//   MiniGameBoxScene::scene(boxes)   a scene holding the box layer at z 0 (boxes kept to 1..3)
//   MiniGameBoxScene::create()
//   InitBox()                        lays the boxes out and draws the winning one
//   OpenBox(sender)                  a box: opens it (the others go)
//   update(dt)                       the opening, a state a step, counted in frames
//   DoneProcess(sender)              only when done is enabled: pops a scene, two when won
//   getState / isWon / getWinningTag / getBoxItems / getDoneMenu / getDoneItem / getBar / getOpenedBox
//
// States: kChoosing -> (a box) kMoving -> 30 frames -> kOpening -> 30 frames -> kResult
//         -> 120 frames -> kDone.
#pragma once

#include <vector>

#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameBoxScene : public engine::Layer {
public:
    enum State { kChoosing = 0, kMoving = 1, kOpening = 2, kResult = 3, kDone = 4 };

    static constexpr int kMinBoxes = 1;
    static constexpr int kMaxBoxes = 3;
    static constexpr int kFirstBoxTag = 10;
    static constexpr int kMovingFrames = 30;
    static constexpr int kOpeningFrames = 30;
    static constexpr int kResultFrames = 120;
    static constexpr float kBoxScale = 0.5f;
    static constexpr float kOpenedScale = 0.85f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kOpenFrameSeconds = 0.1f;
    static constexpr float kRevealSeconds = 2.0f;
    static constexpr float kPrizeStartScale = 0.05f;
    static constexpr float kBoxFadeSeconds = 1.0f;
    static constexpr float kBarStartScale = 0.3f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr uint8_t kDimOpacity = 150;

    ENGINE_CREATE_FUNC(MiniGameBoxScene)
    static engine::Scene* scene(int boxes);
    bool init() override;
    void update(float dt) override;

    void InitBox();
    void OpenBox(engine::Ref* sender);
    void DoneProcess(engine::Ref* sender);

    int getState() const { return _state; }
    bool isWon() const { return _won; }
    int getWinningTag() const { return _winningTag; }
    int getBoxCount() const { return _boxCount; }
    const std::vector<engine::MenuItemImage*>& getBoxItems() const { return _boxItems; }
    engine::Menu* getDoneMenu() const { return _doneMenu; }
    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    engine::Sprite* getBar() const { return _bar; }
    engine::Sprite* getOpenedBox() const { return _openedBox; }

protected:
    MiniGameBoxScene() = default;
    ~MiniGameBoxScene() override = default;

private:
    float boxX(int index) const;
    void startOpening();
    void showResult();
    void showPrize();

    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    engine::Menu* _doneMenu = nullptr;
    engine::Menu* _boxMenu = nullptr;
    engine::Sprite* _openedBox = nullptr;
    int _winningTag = kFirstBoxTag;
    bool _won = false;
    engine::Sprite* _bar = nullptr;
    int _state = kChoosing;
    int _frameCounter = 0;
    engine::Size _barSize;
    std::vector<engine::MenuItemImage*> _boxItems;
    int _boxCount = kMinBoxes;
    engine::MenuItemImage* _doneItem = nullptr;
    bool _doneTaken = false;
};
