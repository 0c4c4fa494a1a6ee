// Drawing the scene graph: what the director shows, or any subtree, into a canvas.
//
//   SceneRenderer::drawFrame(canvas)        the screen: black, then the shown scene and the
//                                           notification node, the design area fitted into the
//                                           canvas with show-all (black bars), then the fade overlay
//   SceneRenderer::drawTree(renderer, root, parentToWorld)   one subtree, every global z pass
//
// Order: a node's children with negative z, the node, then its children with z of 0 or more
// (equal z in the order added). Nodes with a global z draw in a pass of their own after the ones
// below it (all of 0 first when none is negative); each node draws itself only in its pass, so a
// whole screen at global z 0 is a single walk. Invisible nodes hide their subtree.
// The host calls drawFrame when it wants pixels (screenshots); nothing is drawn otherwise.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Canvas;
class Node;
class Renderer;

class SceneRenderer {
public:
    static void drawFrame(Canvas& canvas);
    static void drawTree(Renderer& renderer, Node* root, const AffineTransform& parentToWorld);
    // Roots drawn together, pass by pass, each under the same parent-to-world transform.
    static void drawTrees(Renderer& renderer, const std::vector<Node*>& roots, const AffineTransform& parentToWorld);
};

}  // namespace engine
