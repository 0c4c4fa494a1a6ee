// The intro card between the stage map and a stage: the stage's picture and name, a start button
// that opens the stage 0.6 s after it is pressed, and a back button to the map. The card's timers
// die with it, so leaving early cancels the start and the advertisement preload.
//
//   TOV_SelectLevelTipLayer::scene(stage)     the card layer at z 1 and its four overlay layers
//   TOV_SelectLevelTipLayer::create(stage)    null when the set-up fails
//   initWithStage(stage)
//   Private, reached by tests through TOV_SelectLevelTipLayerProbe:
//   loadCB(dt)                                0.6 s after opening: the ChartBoost preload
//   clickStart(item) / goStart(dt)            disable start, open the stage 0.6 s later
//   goBack(sender)                            back to the stage map
//   showAlert()                               nothing
//   getStage / getStartItem / getBackItem / getStagePicture / getStageName / getBasePicture
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "engine/base/Vector.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class TOV_SelectLevelTipLayer : public JXBaseScene {
public:
    static constexpr float kPreloadDelay = 0.6f;
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kStagePictureDrop = 10;  // the stage picture overlaps the base by this
    static constexpr int kOverlayCount = 4;

    static engine::Scene* scene(int stage);
    static TOV_SelectLevelTipLayer* create(int stage);
    virtual bool initWithStage(int stage);

protected:
    TOV_SelectLevelTipLayer() = default;

private:
    friend struct TOV_SelectLevelTipLayerProbe;

    void loadCB(float dt);
    void clickStart(engine::Ref* item);
    void goStart(float dt);
    void goBack(engine::Ref* sender);
    void showAlert() {}

    int getStage() const { return _stage; }
    engine::MenuItemImage* getStartItem() const { return _startItem; }
    engine::MenuItemImage* getBackItem() const { return _backItem; }
    engine::Sprite* getStagePicture() const { return _stagePicture; }
    engine::Sprite* getStageName() const { return _stageName; }
    engine::Sprite* getBasePicture() const { return _basePicture; }

    void addPictures();
    void addButtons();

    int _stage = 0;
    engine::Layer* _overlays[kOverlayCount] = {};
    engine::Vector<engine::Layer*> _heldLayers;  // until scene() has added them
    engine::Sprite* _basePicture = nullptr;
    engine::Sprite* _stagePicture = nullptr;
    engine::Sprite* _stageName = nullptr;
    engine::MenuItemImage* _startItem = nullptr;
    engine::MenuItemImage* _backItem = nullptr;
};
