// Something the bird flies past: a pickup of the play layer (heart, white or black balloon,
// storm cloud) or a picture of the backdrop (cloud, scenery). It is a picture-less sprite that
// carries its picture (a balloon also its string) and moves itself once a frame.
//
//   BirdFlyElement::createPickup(kind, layer)          a pickup for the play layer; null for a
//                                                      backdrop kind or a missing picture
//   BirdFlyElement::createBackdrop(kind, number, play) "yun<n>.png" or "bj<n>.png" (anchored at
//                                                      its bottom) for the backdrop
//   MoveProcess()                  a balloon or storm cloud rises once it is near the window
//   CloudAndGrassProcess()         a backdrop picture that left on the left goes ahead again
//   setRiseSpeed / getRiseSpeed / getKind / getPicture / getPictureSize
//
// A pickup acts only while the bird flies forward: it is let go once it is half a window behind
// the bird, and it takes effect when the bird overlaps it (balloons and storm clouds count only
// the inner 70 % of the overlap box). Hearts and balloons go once taken; a storm cloud stays.
#pragma once

#include "MiniGames/BirdFly/BirdFlyRules.h"
#include "MiniGames/Protocol/MiniGameActor.h"

class BirdFlyGameLayer;
class BirdFlyPlayDelegate;

class BirdFlyElement : public MiniGamePlayProtocol::MiniGameActor {
public:
    static constexpr float kRiseFromWindows = 1.4f;
    static constexpr float kBalloonContactShare = 0.7f;

    static BirdFlyElement* createPickup(BirdFly::BirdFlyKind kind, BirdFlyGameLayer* layer);
    static BirdFlyElement* createBackdrop(BirdFly::BirdFlyKind kind, int number, BirdFlyPlayDelegate* play);

    void MoveProcess();
    void CloudAndGrassProcess();

    void setRiseSpeed(float speed) { _riseSpeed = speed; }
    float getRiseSpeed() const { return _riseSpeed; }
    BirdFly::BirdFlyKind getKind() const { return _kind; }
    engine::Sprite* getPicture() const { return _picture; }
    engine::Size getPictureSize() const;

protected:
    BirdFlyElement() = default;
    Step stepFrame() override;

private:
    bool initWithPicture(BirdFly::BirdFlyKind kind, const std::string& picture);
    bool addString(const std::string& picture);
    Step pickupStep();
    bool touchesBird() const;
    void takeEffect();
    float windowX() const;

    BirdFly::BirdFlyKind _kind = BirdFly::BirdFlyKind::Heart;
    BirdFlyGameLayer* _layer = nullptr;    // the parent of a pickup
    BirdFlyPlayDelegate* _play = nullptr;  // the scene that holds the backdrop
    engine::Sprite* _picture = nullptr;    // a child
    float _riseSpeed = 0;
};
