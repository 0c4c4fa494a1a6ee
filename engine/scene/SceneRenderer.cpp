/*
 * Walks node trees once per distinct global z value, lowest first, and relies on the renderer's
 * current pass to decide which nodes draw in each walk. drawFrame() fits the design area into the
 * canvas, draws the director's trees through drawTrees(), and lays the fade on top, all under one
 * clip.
 */
#include "engine/scene/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

namespace {
constexpr float kOpaque = 255;

// The distinct global z values of the visible nodes, lowest first.
std::vector<float> globalZPasses(const std::vector<Node*>& roots) {
    std::vector<Node*> nodes;
    for (Node* root : roots)
        if (root) root->collectDrawOrder(nodes, true);
    std::vector<float> passes;
    for (Node* n : nodes) passes.push_back(n->getGlobalZOrder());
    // Sorting comes first because std::unique drops equal neighbours alone: 0, 5, 0, -1 becomes
    // -1, 0, 0, 5 and then three passes.
    std::sort(passes.begin(), passes.end());
    passes.erase(std::unique(passes.begin(), passes.end()), passes.end());
    return passes;
}
}  // namespace

void SceneRenderer::drawTree(Renderer& renderer, Node* root, const AffineTransform& parentToWorld) {
    drawTrees(renderer, {root}, parentToWorld);
}

void SceneRenderer::drawTrees(Renderer& renderer, const std::vector<Node*>& roots, const AffineTransform& parentToWorld) {
    const float previous = renderer.getGlobalZPass();
    for (float pass : globalZPasses(roots)) {
        renderer.setGlobalZPass(pass);
        // Every root is walked within a pass before the next begins, so global z orders nodes
        // across roots too. Null roots are skipped.
        for (Node* root : roots)
            if (root) root->visit(renderer, parentToWorld, 0);
    }
    // Puts back the caller's pass, so a drawing nested inside another leaves the outer walk's
    // state as it was.
    renderer.setGlobalZPass(previous);
}

void SceneRenderer::drawFrame(Canvas& canvas) {
    canvas.clear(Color4B::BLACK);
    // With a side of zero the scale would be zero, and the divisions below would have no usable
    // result.
    if (canvas.getWidth() == 0 || canvas.getHeight() == 0) return;
    Director* director = Director::getInstance();
    const Size design = director->getWinSize();
    // The smaller ratio makes both sides fit. A 1000x500 canvas and a 480x320 design give 1.5625,
    // so 640x320 is shown and the design area starts at x 80.
    const float scale = std::min(canvas.getWidth() / design.width, canvas.getHeight() / design.height);
    // The canvas shows a little more than the design area; the bars stay black.
    const Size shown(canvas.getWidth() / scale, canvas.getHeight() / scale);
    canvas.setDesignSize(shown);
    const Rect designArea((shown.width - design.width) / 2, (shown.height - design.height) / 2, design.width,
                          design.height);
    canvas.pushClipRect(designArea);

    Renderer renderer(canvas);
    const AffineTransform root = AffineTransform::translation(designArea.origin.x, designArea.origin.y);
    drawTrees(renderer, {director->getShownScene(), director->getNotificationNode()}, root);

    if (TransitionFade* fade = director->getActiveTransition()) {
        const auto alpha = static_cast<uint8_t>(std::lround(fade->getFadeLevel() * kOpaque));
        // Filled while the clip is still pushed and after both trees, so it covers them but not
        // the bars. A level of 0.5 gives alpha 128.
        if (alpha > 0) canvas.fillRect(designArea, Color4B(fade->getFadeColor(), alpha));
    }
    canvas.popClipRect();
}

}  // namespace engine
