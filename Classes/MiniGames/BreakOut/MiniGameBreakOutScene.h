// The brick breaker: the child drags a paddle along the bottom of a walled field and keeps balls
// bouncing into a wall of bricks, one point a brick. Some bricks let an extra ball or a rocket
// fall. No clock: the play ends when no ball or no brick is left, and the first ball moves from
// the first frame the scene is shown.
//
//   MiniGameBreakOutScene::scene()     the game's scene (the frame opens it)
//   MiniGameBreakOutScene::create()    the play layer alone
//   registerInFrame()                  puts scene() in the frame's table as game 4 (done once at
//                                      load; tests that empty the table call it again)
//   confirmColorId()                   draws a brick picture not drawn before (1 to 5)
//   isExistBrick / getColorMatrixId(layout, row, column)   the layout's cells
//   InitBrickMatrix()                  the field, the wall and its side walls
//   AddBallToScene()                   a new ball on the paddle, launched
//   touches                            a drag moves the paddle (one finger at a time); a touch
//                                      high up launches a rocket
//   ToResult()                         the game-over panel's OK
//
// For the objects of the field: isPlaying, getField, getPaddle, getBalls, getBallsLeft,
// getExtraBallItem / getRocketItem / getRocket, isRocketOnField, drops left, and the events
// loseBall, brickBroken, dropItem, itemCaught, rocketLeft.
//
// Random draws of a play, in order: the first ball's side and angle; the colour shuffle (one draw
// or more per colour); the layout; then, as the play goes, one draw per broken brick under the
// drop line while drops are left, and the side and angle of each extra ball.
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/BreakOut/BreakOutField.h"
#include "MiniGames/BreakOut/BreakOutLayouts.h"
#include "MiniGames/BreakOut/BreakOutRules.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {
class Scene;
}
namespace BreakOut {
class Ball;
class Plate;
class PropElement;
}  // namespace BreakOut

class MiniGameBreakOutScene : public MiniGameBaseLayer, public MiniGameGameOverDelegate {
public:
    static constexpr int kPlayLayerZ = 0;

    static engine::Scene* scene();
    static MiniGameBreakOutScene* create();
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void ToResult() override;

    int confirmColorId();
    bool isExistBrick(int layout, int row, int column) const;
    int getColorMatrixId(int layout, int row, int column) const;
    void InitBrickMatrix();
    void AddBallToScene();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;

    bool isPlaying() const { return _play.isPlaying(); }
    const BreakOut::BreakOutField& getField() const { return _field; }
    BreakOut::Plate* getPaddle() const { return _paddle.get(); }
    const engine::Vector<BreakOut::Ball*>& getBalls() const { return _balls; }
    BreakOut::PropElement* getExtraBallItem() const { return _extraBallItem.get(); }
    BreakOut::PropElement* getRocketItem() const { return _rocketItem.get(); }
    BreakOut::PropElement* getRocket() const { return _rocket.get(); }
    bool isRocketOnField() const { return _rocketOnField; }
    int getBallsMade() const { return static_cast<int>(_balls.size()); }
    int getBallsLeft() const { return _ballsLeft; }
    int getBricksLeft() const { return _bricksLeft; }
    int getExtraBallsLeft() const { return _extraBallsLeft; }
    int getRocketsLeft() const { return _rocketsLeft; }
    int getLayout() const { return _layout; }
    // The picture number shown for a colour value 1 to 5 (0 for any other value).
    int getColourPicture(int colourValue) const;

    void loseBall(BreakOut::Ball* ball);
    void brickBroken();
    void dropItem(BreakOut::PropKind kind, const engine::Vec2& position);
    void itemCaught(BreakOut::PropElement* item);
    void rocketLeft();

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }

protected:
    MiniGameBreakOutScene();

private:
    bool readPictureSizes();
    void addWalls();
    void addRocket();

    MiniGamePlayProtocol::MiniGamePlay _play;
    BreakOut::BreakOutField _field;
    engine::RefPtr<BreakOut::Plate> _paddle;
    engine::Vector<BreakOut::Ball*> _balls;  // in the order made; lost balls stay
    engine::RefPtr<BreakOut::PropElement> _extraBallItem;
    engine::RefPtr<BreakOut::PropElement> _rocketItem;
    engine::RefPtr<BreakOut::PropElement> _rocket;  // riding or flying, else null
    bool _rocketOnField = false;
    bool _colourUsed[BreakOut::kBreakOutColours] = {};
    // Indexed by colour value 1 to 5; entry 0 stays 0.
    int _colourMap[BreakOut::kBreakOutColours + 1] = {};
    int _layout = 0;
    int _bricksLeft = 0;
    int _ballsLeft = 0;
    int _extraBallsLeft = 0;
    int _rocketsLeft = 0;
    static constexpr int kNoPaddleTouch = -1;
    int _paddleTouch = kNoPaddleTouch;  // the finger the paddle follows
    engine::Vec2 _lastTouch;
};
