// A pad or a cloud of the jump game's world: a picture-less sprite carrying its picture, stepped
// once a frame. Both act only while the play is on and the figure is in flight.
//
//   GameElement::createPad(layer, picture)     a pad of the play layer; null without the picture
//   GameElement::createCloud(layer, picture)   a cloud of the play layer; null without the picture
//   propUpdate()     a pad far below the figure leaves; a pad the figure touches (rising or
//                    falling) leaves and throws the figure up
//   cloudUpdate()    a cloud far below is sent ahead again; else, once the figure is half a
//                    screen up, it drifts up at half the figure's speed
//   isCloud / getPicture / getPictureSize
//
// Contact: the centres are closer than half the summed widths and half the summed heights of
// the pad's picture and the figure's body (strictly). Leaving is done after the step returns.
#pragma once

#include <string>

#include "MiniGames/Protocol/MiniGameActor.h"

class JumpGameLayer;

class GameElement : public MiniGamePlayProtocol::MiniGameActor {
public:
    static GameElement* createPad(JumpGameLayer* layer, const std::string& picture);
    static GameElement* createCloud(JumpGameLayer* layer, const std::string& picture);

    Step propUpdate();
    void cloudUpdate();

    bool isCloud() const { return _cloud; }
    engine::Sprite* getPicture() const { return _picture; }
    engine::Size getPictureSize() const;

protected:
    GameElement() = default;
    Step stepFrame() override;

private:
    static GameElement* make(JumpGameLayer* layer, const std::string& picture, bool cloud);
    bool initWithPicture(JumpGameLayer* layer, const std::string& picture, bool cloud);
    bool isActive() const;
    bool touchesFigure() const;

    JumpGameLayer* _layer = nullptr;     // the parent
    engine::Sprite* _picture = nullptr;  // a child
    bool _cloud = false;
};
