// Stage 5, the birth of the twins. Nine tools lie on a tray; the child drags the lit one onto the
// blinking prompt: the oxygen mask onto the mother twice, the cover cloth twice; then the screen
// goes black, a labour clock turns twice and the twins slide in crying. For the boy, then the
// girl: clamp A, clamp B and the scissors on the cord, and a tap on the scissors cuts it. Then
// gauze A on the boy, gauze B on the girl, towel A (locked behind a rewarded video) around the boy
// and towel B around the girl; each wrap calms a baby. The balloons end the stage (or, while
// towel A is locked, the done button at once) and the display screen takes the mother layer and
// the babies. Gate 3 covers the stage until its mini-game is won.
//
//   PEX_NewBornScene::scene()           the stage's scene; registered as the story's stage 5
//   PEX_NewBornScene::create()          the layer alone (null when the base or a tool fails)
//   drag listener, balloon end, gate: see the base classes
//   Tool, kToolCount; the tests reach the steps and the state through a friend,
//   PEX_NewBornSceneProbe
//
// The work is split by phase: PEX_NewBornScene.cpp (scene, tray, drags, prompts, lock, end),
// PEX_NewBornMother.cpp (mask, cloth, clock), PEX_NewBornTwins.cpp (babies, crying, gauze,
// towels) and PEX_NewBornCord.cpp (clamps, scissors, the cut).
#pragma once

#include <array>
#include <string>

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {
class MenuItemImage;
class Scene;
class SkeletonAnimation;
class Sprite;
namespace skeleton {
struct Event;
}
}  // namespace engine

class PEX_NewBornScene : public JXBaseScene,
                         public KLTouchableSpriteDelegate,
                         public UI_CheerfulBalloonDelegate,
                         public TOV_GoToMiniGameTipLayerDelegate {
public:
    enum Tool { kMask, kCloth, kClampA, kClampB, kScissors, kGauzeA, kGauzeB, kTowelA, kTowelB, kToolCount };
    static constexpr int kSlots = 11;  // the per-tool lists are longer than the tray
    static constexpr int kStageId = 5;
    static constexpr int kTapPromptKind = 2013;
    static constexpr int kClockTag = 100;
    static constexpr int kVideoBadgeTag = 3010;
    static constexpr int kTowelSparkleTag = 3041;
    static constexpr const char* kTowelUnlockKey = "UNLOCK_KEY_BATHTOWEL_TOOLS";
    static constexpr const char* kCrySound = "babycry.mp3";
    static constexpr const char* kCutSound = "jianzi.mp3";
    static constexpr const char* kHeartbeatSound = "xindiantu.mp3";
    static constexpr float kHeartbeatRepeat = 1.3f;
    static constexpr float kCryRepeatA = 1.0f;
    static constexpr float kCryRepeatB = 1.3f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kHomeSeconds = 0.2f;
    static constexpr float kClockDropSeconds = 0.5f;
    static constexpr float kClockTurnSeconds = 3.0f;
    static constexpr float kBoyCryDelay = 0.3f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(PEX_NewBornScene)
    ~PEX_NewBornScene() override;

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;
    void CheerfulBalloonActionEnd() override;
    void unlockStageSucceeded() override;

protected:
    PEX_NewBornScene() = default;

private:
    friend struct PEX_NewBornSceneProbe;

    KLTouchableSprite* getTool(int index) const;
    engine::Vec2 getHomeSpot(int index) const;
    engine::Sprite* getCordPiece(bool boy, int piece) const;
    // Series A ends with the boy's towel, series B with the girl's, whichever baby each began with.
    bool isCryingSeriesOn(bool seriesA) const;

    // --- scene and tray
    bool initTool();
    void setToolStatus(bool on, KLTouchableSprite* tool);
    void playToolAnimation(engine::Sprite* tool);
    void afterMovetooTarget(KLTouchableSprite* tool);
    void showPrompt(int kind);
    void changePrompt(int type, TOV_PromptSp* prompt);
    void spriteEndTexture(engine::Node* tool);
    void setToolTouchEnable(engine::Node* tool);
    void addLock(KLTouchableSprite* tool, const char* key);
    void unlockFuncCallBack();
    void afterPlayVideo(engine::Ref* sender);
    void doneItemCallBack(engine::Ref* sender);
    void addMiniGameTipLayer();
    void addDoneButton();
    int indexOf(const engine::Node* tool) const;
    bool hitsPrompt(const engine::Node* tool, const TOV_PromptSp* prompt, bool fromCorner = false) const;
    TOV_PromptSp* makePrompt(engine::Node* parent, const engine::Vec2& at, float scale);
    void skeletonEvent(int track, const engine::skeleton::Event& event);
    void playTongKuAnimation() {}
    void replaceIconPicture() {}
    void removeIconPicture() {}
    // The call-back after a placing's move: the tool's own step (mother care, clamp, scissors,
    // gauze or towel) by its index.
    void afterMoveToTarget(engine::Node* tool);

    // --- mother and clock
    bool initBody();
    void moveOxygenMask(KLTouchableSprite* mask);
    void moveGaiBuSp(KLTouchableSprite* cloth);
    void placeOnMother(KLTouchableSprite* tool, bool cloth);
    void afterMotherCare(engine::Node* tool);
    void initClock();
    void babyAppear();

    // --- twins
    void initBabyBody();
    void initIll() {}
    void playBoyKu();
    void playDaKuAnimation(bool boy);
    void scheduleDaKuSound(float dt);
    void scheduleDaKuSound2(float dt);
    void stopCrySeries(bool boy);
    void playZhaYanAnimation(float dt);
    void moveEtamineSp(KLTouchableSprite* gauze);
    void moveBathTowelSp(KLTouchableSprite* towel);
    void afterGauzePlaced(engine::Node* gauze);
    void afterTowelPlaced(engine::Node* towel);
    void playBathTowelAnimation(engine::Node* towel);
    void calmAfterTowel(engine::Node* towel);

    // --- members no screen calls
    void initBat() {}
    void fishPendulumAnimation() {}
    void playKuSound() {}
    void MaMuPlayZhaYanAnimation(float) {}
    void delegentDiAnimation(engine::Node* node);
    void playXinTiaoSound();
    void scheduleXinDianSound2(float dt);
    void scheduleXinDianSound(float dt);
    void playBoyZhaYanAnimation(float dt);

    // --- cords
    void moveForcepSp(KLTouchableSprite* clamp);
    void moveScissorSp(KLTouchableSprite* scissors);
    void afterClampPlaced(engine::Node* clamp);
    void afterScissorsPlaced(engine::Node* scissors);
    bool cutNavel(const engine::Vec2& pointInToolLayer);
    void afterCutNavel(engine::Node* piece);
    void afterToolMoveComplate(engine::Node* tool);
    void moveTool();

    engine::Sprite* currentBody() const { return _currentBaby == 0 ? _boyBody : _girlBody; }
    engine::Sprite* cordPiece(int baby, int piece) const;

    engine::Layer* _motherLayer = nullptr;
    engine::Layer* _giftLayer = nullptr;
    engine::Layer* _topLayer = nullptr;
    engine::Layer* _toolLayer = nullptr;
    engine::Layer* _popUpLayer = nullptr;
    engine::Vector<engine::Node*> _heldLayers;  // until scene() adds them
    engine::Size _designSize;
    engine::Sprite* _strip = nullptr;
    engine::Node* _babies = nullptr;
    engine::Sprite* _boyBody = nullptr;
    engine::Sprite* _boyFace = nullptr;
    engine::Sprite* _boyCord1 = nullptr;
    engine::Sprite* _boyCord2 = nullptr;
    engine::Sprite* _girlBody = nullptr;
    engine::Sprite* _girlFace = nullptr;
    engine::Sprite* _girlCord1 = nullptr;
    engine::Sprite* _girlCord2 = nullptr;
    engine::Sprite* _tray = nullptr;
    engine::Vector<KLTouchableSprite*> _tools;
    std::array<engine::Vec2, kToolCount> _homeSpots{};
    std::array<int, kSlots> _useCounts{};
    std::array<bool, kSlots> _busy{};
    std::array<bool, kSlots> _promptFlags{};
    engine::Sprite* _blackCover = nullptr;
    engine::MenuItemImage* _giftItem = nullptr;
    engine::RefPtr<engine::Sprite> _jawA;
    engine::RefPtr<engine::Sprite> _jawB;
    engine::RefPtr<engine::Sprite> _lowerBlade;
    std::array<engine::RefPtr<TOV_PromptSp>, 3> _prompts;
    engine::RefPtr<TOV_PromptSp> _tapPrompt;
    unsigned _crySeriesA = 0;
    unsigned _crySeriesB = 0;
    unsigned _heartbeatA = 0;
    unsigned _heartbeatB = 0;
    bool _cryingA = false;
    bool _cryingB = false;
    int _person = 1;
    std::array<bool, kSlots> _stepFlags{};
    engine::Sprite* _clock = nullptr;
    bool _boyWrapped = false;
    bool _girlWrapped = false;
    int _cutCount = 0;
    int _gauzeCount = 0;
    int _towelCount = 0;
    engine::SkeletonAnimation* _mother = nullptr;
    engine::Size _windowSize;
    int _currentBaby = 0;
    engine::MenuItemImage* _doneItem = nullptr;
    engine::Sprite* _doneArrow = nullptr;
    bool _calmBoy = false;
    float _blinkInterval = 0;
};
