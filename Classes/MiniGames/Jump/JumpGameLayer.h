// The world of the jump game: the figure, the pads laid out in patterns above it, a few clouds,
// and the camera that moves this layer after the figure. Tilting the device steers the figure.
//
//   JumpGameLayer::createLevel(play)     the layer of a play, set up by loadLevel(); null when
//                                        the figure cannot be made
//   loadLevel()                          figure, camera (stepped once at once), first pads, clouds
//   update(dt)                           every frame, in every state: steering, then the patterns
//   handleAcceleration(reading, event)   keeps the latest reading (logged)
//   didOperate()                         the figure's sideways speed from the latest tilt
//   getMatrixInfo(k, row, cell)          1 where pattern k has a pad, else 0
//   InitOneMatrix(k)                     pattern k at the next pattern height, which then moves
//                                        to the last pad placed plus a pad height and a gap
//   InitMatrix()                         patterns 0 to 5 until a screen above the figure is filled
//   MatrixUpdate()                       at most one pattern a frame, chosen by the height reached
//   onEnter / onExit                     the accelerometer is on only while the layer runs
//   getPlay / getFigure / getFollow / getDesignSize / getPadSize / getLatestReading
//   getNextPatternHeight / setNextPatternHeight
//
// Random draws: per pattern its start, then per pad (row by row) its picture, then its gap; at
// set-up the first patterns (each drawing its number first), then the cloud count and per cloud
// its picture, its height step and its x.
#pragma once

#include "MiniGames/Jump/BRFollow.h"
#include "MiniGames/Jump/GameElement.h"
#include "MiniGames/Jump/JumpPlayDelegate.h"
#include "MiniGames/Jump/Jumper.h"
#include "engine/core/Event.h"
#include "engine/scene/Layer.h"

class JumpGameLayer : public engine::Layer {
public:
    static constexpr int kCloudZ = 0;
    static constexpr int kPadZ = 1;
    static constexpr int kFigureZ = 2;

    static JumpGameLayer* createLevel(JumpPlayDelegate* play);
    bool initWithPlay(JumpPlayDelegate* play);
    bool loadLevel();
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void onAcceleration(engine::Acceleration* reading, engine::Event* event) override;
    void handleAcceleration(engine::Acceleration* reading, engine::Event* event);
    void didOperate();

    int getMatrixInfo(int k, int row, int cell) const;
    void InitOneMatrix(int k);
    void InitMatrix();
    void MatrixUpdate();

    JumpPlayDelegate* getPlay() const { return _play; }
    Jumper* getFigure() const { return _figure; }
    BRFollow* getFollow() const { return _follow; }
    const engine::Size& getDesignSize() const { return _design; }
    const engine::Size& getPadSize() const { return _padSize; }
    const engine::Acceleration& getLatestReading() const { return _reading; }
    float getNextPatternHeight() const { return _nextPatternHeight; }
    void setNextPatternHeight(float y) { _nextPatternHeight = y; }

protected:
    JumpGameLayer() = default;

private:
    void readPadSize();
    void loadClouds();
    bool screenAboveIsOpen() const;

    JumpPlayDelegate* _play = nullptr;  // the scene object, an ancestor
    engine::Size _design;
    engine::Size _padSize;
    Jumper* _figure = nullptr;    // a child
    BRFollow* _follow = nullptr;  // run by this layer
    engine::Acceleration _reading;
    float _nextPatternHeight = 0;
    bool _accelerometerWanted = false;
};
