// The 3, 2, 1, GO overlay: one step a second over a transparent modal layer, then goStart on the
// game and the overlay removes itself (4 s in all). The first sound plays when it is built.
//
//   MiniGameCountDownLayer::create()
//   MiniGameCountDownLayer::scene(delegate)   an empty scene node holding the overlay at z 1;
//                                             the game adds it to its scene at z 10
//   setDelegate(delegate) / getNumberSprite() / getPopLayer()
//   action3Callback / action2Callback / action1Callback / actionEndCallback(node)   the steps
//   close()                                   removes the overlay (its wrapper node stays)
#pragma once

#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameCountDownLayer : public engine::Layer {
public:
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kEndScale = 1.5f;

    ENGINE_CREATE_FUNC(MiniGameCountDownLayer)
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    bool init() override;

    void setDelegate(MiniGameCountDownFinishedDelegate* delegate) { _delegate = delegate; }
    engine::Sprite* getNumberSprite() const { return _number; }
    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }

    void action3Callback(engine::Node* sprite);
    void action2Callback(engine::Node* sprite);
    void action1Callback(engine::Node* sprite);
    void actionEndCallback(engine::Node* sprite);
    void close();

protected:
    MiniGameCountDownLayer() = default;

private:
    void runStep(engine::Node* sprite, void (MiniGameCountDownLayer::*next)(engine::Node*));
    void showStep(engine::Node* sprite, const char* picture, const char* sound,
                  void (MiniGameCountDownLayer::*next)(engine::Node*));

    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    engine::Sprite* _number = nullptr;
    MiniGameCountDownFinishedDelegate* _delegate = nullptr;
};
