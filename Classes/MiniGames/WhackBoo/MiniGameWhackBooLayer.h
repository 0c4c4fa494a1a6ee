// The whack game: nine holes in a 3 by 3 grid; every 1.2 s a wave of coins, clocks and bombs
// pops out of some of them and a tap on an item that is fully out scores it. Plain coins give
// 40, double coins 200, shielded coins 100 (the first tap only breaks the shield), clocks 5 points
// and five seconds more, bombs -5 points and five seconds less. The clock starts at 45 s and the
// play ends when it shows 0. Waves grow and change with the seconds played (WhackBands).
//
//   MiniGameWhackBooLayer::scene()     background, top bar (told 45 s), the game at z 4, count-down
//   MiniGameWhackBooLayer::create()    the game layer alone
//   registerInFrame()                  puts scene() in the frame's table as game 9 (done at load)
//   goStart() / ToResult()             the count-down ended / the game-over panel's OK
//   createWhack(dt)                    one wave (every 1.2 s, while playing)
//   updateTime(dt)                     one second played (every 1.0 s, while playing)
//   selectCardItemMenuCallFunc(item)   the tap on an item
//   updateCurrentStep(s) / resetStepNum() / init10To20Info() .. init60To70Info()
//   resetCardTypeInfo() / resetCardTypeInfo(a, b, c, d, e) / initWhackType(type)
//   MiniGameWhackBooLayer::score       the score of the play (one for all instances)
//   No part of the game calls these: bPicSelected(type, n) (the type among the even wave slots
//   below n), bTypeSelected(value) (one of spriteTypeArry, which every reset empties),
//   initCardInfo(item) (the type of a random slot not yet taken), updaScore() (nothing) and
//   restMenu() (empty slots, the holes and items built afresh)
//   getPlay / getItems / getSlots / getSteps / getSecondsPlayed   for tests
#pragma once

#include <array>

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "MiniGames/WhackBoo/WhackStepBook.h"
#include "MiniGames/WhackBoo/whackSelectState.h"
#include "engine/base/Vector.h"

namespace engine {
class Scene;
}

class MiniGameWhackBooLayer : public MiniGameBaseLayer,
                              public MiniGameCountDownFinishedDelegate,
                              public MiniGameGameOverDelegate {
public:
    static constexpr int kHoles = 9;
    static constexpr int kGridSide = 3;
    static constexpr int kStartSeconds = 45;
    static constexpr float kWaveSeconds = 1.2f;
    static constexpr float kSecondSeconds = 1.0f;
    static constexpr float kHoleSpacingX = 200.0f;
    static constexpr float kHoleSpacingY = 185.0f;
    static constexpr float kGridYOfHeight = 0.4f;
    static constexpr float kOutDistance = 140.0f;
    static constexpr int kSpriteTypeCount = 8;
    static constexpr int kNoSpriteType = -1;

    static int score;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameWhackBooLayer)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void goStart() override;
    void ToResult() override;

    void createWhack(float dt);
    void updateTime(float dt);
    void initAllCardItem();
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    void updateCurrentStep(int seconds) { _steps.update(seconds); }
    void resetStepNum() { _steps.reset(); }
    void init10To20Info();
    void init20To30Info();
    void init30To40Info();
    void init40To50Info();
    void init50To60Info();
    void init60To70Info();
    void resetCardTypeInfo();
    void resetCardTypeInfo(int a, int b, int c, int d, int e);
    void initWhackType(whackType type);
    bool bPicSelected(int type, int count) const;
    bool bTypeSelected(int value) const;
    void initCardInfo(MiniGameWhackItem* item);
    void updaScore() {}
    void restMenu();

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    const engine::Vector<MiniGameWhackItem*>& getItems() const { return _items; }
    const engine::Vector<whackSelectState*>& getSlots() const { return _slots; }
    const WhackBoo::WhackStepBook& getSteps() const { return _steps; }
    int getSecondsPlayed() const { return _seconds; }
    engine::Node* getHole(int index) const;
    const std::array<int, kSpriteTypeCount>& getSpriteTypes() const { return spriteTypeArry; }

protected:
    MiniGameWhackBooLayer();

private:
    friend struct WhackBooProbe;  // tests reach the step book of a play in progress

    void initTouch();
    void writeWave(const WhackBoo::WhackWave& wave);
    void hit(MiniGameWhackItem* item);

    MiniGamePlayProtocol::MiniGamePlay _play;
    float _scale = 1.0f;
    engine::Vector<whackSelectState*> _slots;
    engine::Size _design;
    int _seconds = 0;
    engine::Vector<MiniGameWhackItem*> _items;
    WhackBoo::WhackStepBook _steps;
    std::array<int, kSpriteTypeCount> spriteTypeArry = {kNoSpriteType, kNoSpriteType, kNoSpriteType, kNoSpriteType,
                                                        kNoSpriteType, kNoSpriteType, kNoSpriteType, kNoSpriteType};
};
