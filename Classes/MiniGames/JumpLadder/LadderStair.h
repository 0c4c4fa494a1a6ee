// The ladder's stair layer: the two background decorations, the clouds (lowest first), the child
// and the explosion. It keeps the bookkeeping of a climb: which cloud the child is on, clouds
// added at the top as the stair scrolls, clouds dropped once they have left on the left.
//
//   LadderStair::create(designSize)
//   initDaojuBeijing()          the two decorations
//   InitPropArray()             the six first clouds (the sixth a bomb) and the child on the first
//   SortInitOneActor(i)         cloud i of the first stair
//   addPropActor()              one new cloud on top, a bomb by the steps since the last one
//   ChangePropArray(n)          n new clouds, then every cloud scrolls down-left by n steps
//   updateBeiJingDaoju(n)       a decoration that has left is replaced; both scroll by n steps
//   advance(n)                  the child is now bound n clouds higher
//   currentProp()               the cloud at the current step
//   dropPassedClouds(n)         up to n clouds that left on the left are removed; the current
//                               step still names the same cloud
//   explodeAtChild()            the explosion picture and its frames where the child stands
//   getSteps / getDecorations / getChild / getCurrentStep / getStepsSinceBomb / getExplosion
#pragma once

#include "MiniGames/JumpLadder/LadderProp.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class LadderStair : public engine::Layer {
public:
    static constexpr int kDecorationZ = 0;
    static constexpr int kCloudZ = 1;
    static constexpr int kChildZ = 2;
    static constexpr int kExplosionZ = 3;

    static LadderStair* create(const engine::Size& designSize);
    bool initWithDesign(const engine::Size& designSize);

    void initDaojuBeijing();
    void InitPropArray();
    void SortInitOneActor(int i);
    void addPropActor();
    void ChangePropArray(int n);
    void updateBeiJingDaoju(int n);

    int advance(int n);
    LadderProp* currentProp() const;
    void dropPassedClouds(int n);
    void explodeAtChild();

    const engine::Vector<LadderProp*>& getSteps() const { return _steps; }
    const engine::Vector<engine::Sprite*>& getDecorations() const { return _decorations; }
    engine::Sprite* getChild() const { return _child; }
    engine::Sprite* getExplosion() const { return _explosion; }
    int getCurrentStep() const { return _currentStep; }
    int getStepsSinceBomb() const { return _stepsSinceBomb; }

protected:
    LadderStair() = default;

private:
    engine::Sprite* makeDecoration();
    void appendCloud(LadderProp* cloud, const engine::Vec2& position);
    void scroll(engine::Node* node, int n);

    engine::Size _design;
    engine::Vector<LadderProp*> _steps;
    engine::Vector<engine::Sprite*> _decorations;
    engine::Sprite* _child = nullptr;      // a child of the layer
    engine::Sprite* _explosion = nullptr;  // a child of the layer, once a bomb was hit
    int _currentStep = 0;
    int _stepsSinceBomb = 0;
};
