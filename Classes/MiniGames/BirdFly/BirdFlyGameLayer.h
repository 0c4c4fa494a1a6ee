// The play layer of the flight: the repeating ground strip, the bird, the pickups ahead of it
// and the camera that scrolls the layer after the bird. A finger held anywhere makes the bird
// climb; letting go lets it sink.
//
//   BirdFlyGameLayer::createLevel(play)   the layer of a play, set up by loadLevel(); null when
//                                         the bird cannot be made
//   loadLevel()                           ground, bird and camera (stepped once at once)
//   startFlight(startOffset)              the bird takes off; the bands and the next batch are
//                                         shifted by the offset
//   update(dt)                            in flight: the spawner, then the climb while held
//   CreatWhiteBalloon_BlackBalloon()      a batch of pickups once the bird is past the next point
//   showLightning()                       the storm's flash where the bird is
//   onTouchBegan / onTouchEnded / onTouchCancelled   hold and release (only while controls on)
//   setRising / isRising / setControlsOn / areControlsOn
//   getBird / getFollow / getForeground / getBands / getNextSpawnX / getPlay / getDesignSize
//
// Random draws of a batch, in order: the roll of its kind (only past the first band), its size,
// then for each pickup its gap from the one before (not for the first), its height and, for a
// balloon, its rise speed; last the gap to the next batch.
#pragma once

#include "MiniGames/BirdFly/Bird.h"
#include "MiniGames/BirdFly/BirdFlyElement.h"
#include "MiniGames/BirdFly/BirdFlyPlayDelegate.h"
#include "MiniGames/BirdFly/BirdFlyRules.h"
#include "MiniGames/BirdFly/BirdFollow.h"
#include "engine/scene/Layer.h"

class BirdFlyGameLayer : public engine::Layer {
public:
    static constexpr int kForegroundZ = -1;
    static constexpr int kPickupZ = 1;
    static constexpr int kBirdZ = 2;
    static constexpr int kLightningZ = 2;

    static BirdFlyGameLayer* createLevel(BirdFlyPlayDelegate* play);
    bool initWithPlay(BirdFlyPlayDelegate* play);
    bool loadLevel();
    void update(float dt) override;

    void startFlight(float startOffset);
    void CreatWhiteBalloon_BlackBalloon();
    void showLightning();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void setRising(bool rising) { _rising = rising; }
    bool isRising() const { return _rising; }
    void setControlsOn(bool on) { _controlsOn = on; }
    bool areControlsOn() const { return _controlsOn; }

    Bird* getBird() const { return _bird; }
    BirdFollow* getFollow() const { return _follow; }
    engine::Sprite* getForeground() const { return _foreground; }
    const BirdFly::BirdFlyBands& getBands() const { return _bands; }
    float getNextSpawnX() const { return _nextSpawnX; }
    BirdFlyPlayDelegate* getPlay() const { return _play; }
    const engine::Size& getDesignSize() const { return _design; }

protected:
    BirdFlyGameLayer() = default;

private:
    bool isFlying() const;
    void loadForeground();
    BirdFly::BirdFlyKind batchKind() const;
    int batchSize(BirdFly::BirdFlyKind kind) const;
    float pickupHeight(BirdFly::BirdFlyKind kind, float pictureHeight) const;

    BirdFlyPlayDelegate* _play = nullptr;  // the scene, an ancestor
    engine::Size _design;
    Bird* _bird = nullptr;                  // a child
    BirdFollow* _follow = nullptr;          // run by this layer
    engine::Sprite* _foreground = nullptr;  // a child, or null without its picture
    bool _rising = false;
    bool _controlsOn = true;
    BirdFly::BirdFlyBands _bands;
    float _nextSpawnX = BirdFly::kFirstSpawnX;
};
