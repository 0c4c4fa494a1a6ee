/*
 * Gives the birth stage forgiving picture loading and the coordinate work for tools that change
 * parents or are dropped. Positions pass through world space, so two nodes need not share a parent
 * to be compared.
 */
#include "Stages/BirthStageKit.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace BirthStageKit {

Sprite* picture(const char* file) {
    if (Sprite* s = Sprite::create(file)) return s;
    logError("birth stage: missing picture %s, an empty sprite stands in", file);
    return Sprite::create();
}

void setPicture(Sprite* sprite, const char* file) {
    if (!sprite || !file || !*file) return;  // no file: the sprite keeps the picture it has
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        logError("birth stage: missing picture %s", file);
        return;
    }
    sprite->setTexture(texture);
    // Set together with the texture, so a picture of another size is not shown through the old
    // one's rectangle.
    sprite->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void moveKeepingPlace(Node* node, Node* parent, int z) {
    if (!node || !parent) return;
    // Removing the node may drop its last reference before the new parent takes one.
    RefGuard keep(node);
    // Read before the removal, while the old parent can still convert it. Only the position is
    // carried over, not the parent's scale or rotation.
    Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Without clean-up: a sequence that moves the node on may still have steps to run.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
    node->setPosition(parent->convertToNodeSpace(world));
}

Animate* frames(std::initializer_list<const char*> files, float seconds, unsigned loops) {
    Animation* animation = Animation::create();
    for (const char* f : files) animation->addSpriteFrameWithFile(f);
    animation->setDelayPerUnit(seconds);
    animation->setLoops(loops);
    animation->setRestoreOriginalFrame(false);
    return Animate::create(animation);
}

// The node must not be null; a null space gives world coordinates.
Vec2 positionIn(const Node* node, const Node* space) {
    Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space ? space->convertToNodeSpace(world) : world;
}

Rect toolBox(const Node* tool, const Node* space, bool fromCorner) {
    Vec2 p = positionIn(tool, space);
    Size s = tool->getContentSize();
    // Here the position is the box's top right corner. A 40 by 20 tool at (100, 80) gives a box
    // from (60, 60) to (100, 80); the centred case below gives (80, 70) to (120, 90). The tool's
    // own scale is not counted.
    if (fromCorner) return Rect(p.x - s.width, p.y - s.height, s.width, s.height);
    return Rect(p.x - s.width / 2, p.y - s.height / 2, s.width, s.height);
}

}  // namespace BirthStageKit
