// The mini-game hub: a top bar with a close button over a scrolling grid of the nine games, two
// to a row. A cell sets the play up as a practice and pushes the game's intro screen; close pops
// the hub 0.6 s later. A coin counter (hidden) counts the coins of the last play up to the saved
// balance while a coin flies to it; nothing in the game as built wins coins, so it stays still.
//
//   MiniGameMainPage::scene(unused, keepPrize)   the hub scene (keepPrize false clears the prize)
//   MiniGameMainPage::create()
//   closeMainPage(sender) / goBack(dt)           close, and the delayed pop
//   selectCellInScrollItemMenuCallFunc(sender)   a cell: the sender's tag is the game id
//   moveCoinToAim(dt) / addCoinUpdate(dt)        the coin-fly steps
//   the four data-source calls of MiniGameScrollViewDelegate (9 cells, 2 a row, 152 by 152)
//   isReady / getShownCoins / getCoinCounter / getCloseItem / getGridLayer
//   getFlyingCoin / getGoldSparkle                 the coin-fly's nodes, null until it starts
//
// The hub registers itself with the application frame, which opens it from the scene base.
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
class Scene;
}

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    static constexpr int kCellCount = 9;
    static constexpr int kCellsPerRow = 2;
    static constexpr float kCellSide = 152;
    static constexpr float kCloseDelay = 0.6f;
    static constexpr int kCoinStepTable[] = {30, 50, 70, 90, 110, 130, 150, 170, 190};

    ENGINE_CREATE_FUNC(MiniGameMainPage)
    static engine::Scene* scene(int unused, bool keepPrize);
    bool init() override;
    void update(float dt) override;

    void closeMainPage(engine::Ref* sender);
    void goBack(float dt);
    void selectCellInScrollItemMenuCallFunc(engine::Ref* sender);
    void moveCoinToAim(float dt);
    void addCoinUpdate(float dt);

    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    // Coins added per counting tick for a play that won this many coins.
    static int coinStepFor(int coins);

    bool isReady() const { return _ready; }
    int getShownCoins() const { return _shownCoins; }
    engine::Sprite* getCoinCounter() const { return _coinCounter; }
    engine::MenuItemImage* getCloseItem() const { return _closeItem; }
    engine::Layer* getGridLayer() const { return _gridLayer; }
    engine::Sprite* getFlyingCoin() const { return _flyingCoin; }
    engine::ParticleSystem* getGoldSparkle() const { return _goldSparkle.get(); }

protected:
    MiniGameMainPage();

private:
    bool buildTopBar();
    void addGoldSparkle();

    engine::Layer* _topLayerInScene = nullptr;
    int _cellCount = 0;
    bool _gridBuilt = false;
    engine::Layer* _gridLayer = nullptr;
    int _shownCoins = 0;
    MiniGameImageLabelSprite* _coinLabel = nullptr;
    engine::Sprite* _coinCounter = nullptr;
    engine::MenuItemImage* _closeItem = nullptr;
    engine::Vec2 _coinAim;
    engine::RefPtr<engine::Sprite> _cellCoin;
    engine::Sprite* _flyingCoin = nullptr;
    engine::RefPtr<engine::ParticleSystem> _goldSparkle;
    bool _ready = true;
    int _coinStep = 1;
};
