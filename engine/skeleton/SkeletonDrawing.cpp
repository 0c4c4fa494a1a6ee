/*
 * Turns a posed skeleton into canvas calls. drawSkeleton walks the slots in draw order, has
 * describe reduce each attachment to a region, uvs, indices and a colour, then fills one reused
 * triangle batch and submits it per slot. Slots can't be regrouped by texture, since the order of
 * submission is the draw order. drawSkeletonDebug works from the model's ready-made lines and
 * points instead.
 */
#include "engine/skeleton/SkeletonDrawing.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace skeleton {

namespace {

constexpr float kByte = 255.0f;
// Two triangles over the region's corners (bottom left, top left, top right, bottom right).
constexpr int kQuadIndices[] = {0, 1, 2, 2, 3, 0};

// The clamp comes first because a tint may lie outside [0, 1]. 0.5 becomes 127.5 and rounds to
// 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * kByte)); }

Color4F multiply(const Color4F& a, const Color4F& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The pieces of an attachment the canvas needs, or false when it draws nothing.
struct Drawable {
    const AtlasRegion* region = nullptr;
    // Borrowed from the attachment, or from kQuadIndices, so a Drawable must not outlive them.
    const float* uvs = nullptr;
    const int* indices = nullptr;
    size_t indexCount = 0;
    Color4F color;
};

bool describe(const Attachment& a, Drawable& out) {
    switch (a.type()) {
        case AttachmentType::Region: {
            const auto& r = static_cast<const RegionAttachment&>(a);
            out = {r.region, r.uvs, kQuadIndices, sizeof(kQuadIndices) / sizeof(kQuadIndices[0]), r.color};
            return r.region != nullptr;
        }
        case AttachmentType::Mesh:
        case AttachmentType::SkinnedMesh: {
            // The cast goes down to the concrete class first, then to the MeshGeometry both kinds
            // share, so the type test must match the class.
            const MeshGeometry& m = a.type() == AttachmentType::Mesh
                                        ? static_cast<const MeshGeometry&>(static_cast<const MeshAttachment&>(a))
                                        : static_cast<const MeshGeometry&>(static_cast<const SkinnedMeshAttachment&>(a));
            // drawSkeleton reads the uvs with the index of the world vertices, so the counts must
            // agree: 4 vertices need 8 floats.
            if (!m.region || m.triangles.empty() || m.uvs.size() != static_cast<size_t>(a.worldVertexCount()) * 2)
                return false;
            out = {m.region, m.uvs.data(), m.triangles.data(), m.triangles.size(), m.color};
            return true;
        }
        case AttachmentType::BoundingBox: return false;
    }
    return false;
}

}  // namespace

Color4B toColor4B(const Color4F& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, const AtlasTextures& textures,
                  const AffineTransform& toWorld, const Color4F& tint) {
    const Color4F base = multiply(tint, skeleton.color);
    // This buffer and the batch are reused from slot to slot to save allocations, so each field
    // that varies must be written again before the draw call.
    std::vector<float> world;
    TexturedTriangles mesh;
    mesh.toWorld = toWorld;
    for (const Slot* slot : skeleton.drawOrder()) {
        const Attachment* attachment = slot->attachment();
        Drawable d;
        if (!attachment || !describe(*attachment, d)) continue;
        const Texture2D* texture = textures.texture(d.region->page);
        if (!texture) continue;
        // Multiplied as floats and turned into bytes once, so rounding doesn't pile up over the
        // four factors.
        const Color4F color = multiply(multiply(base, slot->color()), d.color);
        if (color.a <= 0) continue;
        attachment->computeWorldVertices(*slot, world);
        const size_t vertexCount = world.size() / 2;
        mesh.texture = texture;
        mesh.color = toColor4B(color);
        mesh.blend = slot->data().additive ? BlendMode::Additive : BlendMode::Normal;
        mesh.positions.resize(vertexCount);
        mesh.uvs.resize(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            mesh.positions[i] = Vec2(world[i * 2], world[i * 2 + 1]);
            mesh.uvs[i] = Vec2(d.uvs[i * 2], d.uvs[i * 2 + 1]);
        }
        mesh.indices.assign(d.indices, d.indices + d.indexCount);
        canvas.drawTexturedTriangles(mesh);
    }
}

void drawSkeletonDebug(Canvas& canvas, const SkeletonModel& model, const AffineTransform& toWorld, bool bones,
                       bool slots) {
    if (!bones && !slots) return;
    const DebugShapes shapes = model.debugShapes();
    if (slots) {
        // The modulo joins the last point to the first. An empty outline doesn't enter the inner
        // loop, so there is no modulo by zero.
        for (const auto& outline : shapes.outlines)
            for (size_t i = 0; i < outline.size(); ++i)
                canvas.drawLine(toWorld.apply(outline[i]), toWorld.apply(outline[(i + 1) % outline.size()]),
                                kDebugSlotWidthPoints, kDebugSlotColor);
    }
    if (bones) {
        for (const auto& line : shapes.bones)
            canvas.drawLine(toWorld.apply(line.from), toWorld.apply(line.to), kDebugBoneWidthPoints, kDebugBoneColor);
        // Marks are sized after the transform, so they stay 4 units wide at any node scale: a
        // joint landing on (10, 10) fills from (8, 8).
        const float half = kDebugJointPoints / 2;
        for (const Vec2& joint : shapes.joints) {
            const Vec2 p = toWorld.apply(joint);
            canvas.fillRect(Rect(p.x - half, p.y - half, kDebugJointPoints, kDebugJointPoints), kDebugJointColor);
        }
    }
}

}  // namespace skeleton
}  // namespace engine
