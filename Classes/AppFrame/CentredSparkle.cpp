#include "AppFrame/CentredSparkle.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace CentredSparkle {

ParticleSystem* addTo(Node* node) { return addTo(node, kNodeTagInvalid); }

ParticleSystem* addTo(Node* node, int tag) {
    if (!node) return nullptr;
    ParticleSystem* sparkle = ParticleSystem::create(kFile);
    if (!sparkle) return nullptr;
    sparkle->setAutoRemoveOnFinish(true);
    const Size size = node->getContentSize();
    sparkle->setPosition(size.width / 2, size.height / 2);
    node->addChild(sparkle, kZ, tag);
    return sparkle;
}

}  // namespace CentredSparkle
