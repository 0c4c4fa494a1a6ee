// What the frame's overlays call on the game beneath them. A game derives from the ones it uses.
//
//   MiniGameCountDownFinishedDelegate::goStart()   the count-down ended: play
//   MiniGameTapLayerFinishedDelegate::goStart()    the first tap on the tap-to-start overlay: play
//   MiniGameGameOverDelegate::ToResult()           the game-over panel was confirmed: save the
//                                                  high score and add the result screen
#pragma once

class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};
