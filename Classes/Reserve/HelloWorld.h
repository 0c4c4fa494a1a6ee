// A bench layer with a row of nine numbered text buttons across the top; the buttons do nothing,
// the layer asks for the banner advertisement to be hidden and claims every touch.
//
//   HelloWorld::createScene()         a new scene holding one layer
//   HelloWorld::create() / init()     null / false when the layer cannot be set up
//   update(dt)                        nothing
//   menuSelectAgeCallback(sender)     the buttons' callback: nothing
//   menuCloseCallback(sender)         ends the application (no button calls it)
//   createSylph(n) / menuConditionCallback(sender) / testFunc(node)   nothing
//   getAgeMenu()
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine

class HelloWorld : public engine::Layer {
public:
    static constexpr float kButtonSize = 32;
    static constexpr float kButtonPadding = 20;
    static constexpr float kMenuBelowTop = 40;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HelloWorld)
    bool init() override;
    void update(float dt) override;
    void menuSelectAgeCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);
    void createSylph(int number);
    void menuConditionCallback(engine::Ref* sender);
    void testFunc(engine::Node* node);

    engine::Menu* getAgeMenu() const { return _menu; }

private:
    engine::Menu* _menu = nullptr;
};
