#include "engine/skeleton/Attachments.h"

#include "engine/skeleton/Skeleton.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace skeleton {

void RegionAttachment::updateOffset() {
    float regionWidth = width, regionHeight = height, originalWidth = width, originalHeight = height;
    float offX = 0, offY = 0;
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        regionWidth = static_cast<float>(region->width);
        regionHeight = static_cast<float>(region->height);
        originalWidth = static_cast<float>(region->originalWidth);
        originalHeight = static_cast<float>(region->originalHeight);
        offX = static_cast<float>(region->offsetX);
        offY = static_cast<float>(region->offsetY);
    }
    // The packed rectangle may be smaller than the original picture: place it where it was cut.
    float sx = originalWidth > 0 ? width / originalWidth * scaleX : 0;
    float sy = originalHeight > 0 ? height / originalHeight * scaleY : 0;
    float x1 = -width / 2 * scaleX + offX * sx;
    float y1 = -height / 2 * scaleY + offY * sy;
    float x2 = x1 + regionWidth * sx;
    float y2 = y1 + regionHeight * sy;
    const float corners[kCorners * 2] = {x1, y1, x1, y2, x2, y2, x2, y1};
    float r = degToRad(rotation), c = std::cos(r), s = std::sin(r);
    for (int i = 0; i < kCorners; ++i) {
        float px = corners[i * 2], py = corners[i * 2 + 1];
        offset[i * 2] = px * c - py * s + x;
        offset[i * 2 + 1] = px * s + py * c + y;
    }
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotate = false;
    if (region) {
        u = region->u;
        v = region->v;
        u2 = region->u2;
        v2 = region->v2;
        rotate = region->rotate;
    }
    // v grows downwards in the page. A rotated region was packed turned 90 degrees
    // counter-clockwise: the picture's top edge lies along the packed left column and its right
    // edge along the packed top row.
    const float plain[kCorners * 2] = {u, v2, u, v, u2, v, u2, v2};
    const float turned[kCorners * 2] = {u2, v2, u, v2, u, v, u2, v};
    for (int i = 0; i < kCorners * 2; ++i) uvs[i] = rotate ? turned[i] : plain[i];
}

void RegionAttachment::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
    out.resize(kCorners * 2);
    const Bone& bone = slot.bone();
    for (int i = 0; i < kCorners; ++i) {
        Vec2 p = bone.localToWorld(offset[i * 2], offset[i * 2 + 1]);
        out[i * 2] = p.x;
        out[i * 2 + 1] = p.y;
    }
}

void BoundingBoxAttachment::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
    out.resize(vertices.size());
    const Bone& bone = slot.bone();
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        Vec2 p = bone.localToWorld(vertices[i], vertices[i + 1]);
        out[i] = p.x;
        out[i + 1] = p.y;
    }
}

void MeshGeometry::updateUvs() {
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotate = false;
    if (region) {
        u = region->u;
        v = region->v;
        u2 = region->u2;
        v2 = region->v2;
        rotate = region->rotate;
    }
    float du = u2 - u, dv = v2 - v;
    uvs.resize(regionUvs.size());
    for (size_t i = 0; i + 1 < regionUvs.size(); i += 2) {
        float ru = regionUvs[i], rv = regionUvs[i + 1];
        if (rotate) {
            // Turned counter-clockwise: down the picture is right in the page, right is up.
            uvs[i] = u + rv * du;
            uvs[i + 1] = v + (1 - ru) * dv;
        } else {
            uvs[i] = u + ru * du;
            uvs[i + 1] = v + rv * dv;
        }
    }
}

void MeshAttachment::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
    out.resize(vertices.size());
    const Bone& bone = slot.bone();
    const std::vector<float>& deform = slot.attachmentVertices;
    bool deformed = slot.attachment() == this && deform.size() == vertices.size();
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        float lx = vertices[i], ly = vertices[i + 1];
        if (deformed) {
            lx += deform[i];
            ly += deform[i + 1];
        }
        Vec2 p = bone.localToWorld(lx, ly);
        out[i] = p.x;
        out[i + 1] = p.y;
    }
}

void SkinnedMeshAttachment::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
    out.assign(static_cast<size_t>(vertexCount) * 2, 0.0f);
    const auto& skeletonBones = slot.skeleton().bones();
    const std::vector<float>& deform = slot.attachmentVertices;
    bool deformed = slot.attachment() == this && static_cast<int>(deform.size()) == deformLength();
    size_t b = 0, w = 0;
    for (int v = 0; v < vertexCount && b < bones.size(); ++v) {
        int n = bones[b++];
        float wx = 0, wy = 0;
        for (int j = 0; j < n && b < bones.size() && w * 3 + 2 < weights.size(); ++j, ++w) {
            int boneIndex = bones[b++];
            assert(boneIndex >= 0 && static_cast<size_t>(boneIndex) < skeletonBones.size());
            const Bone& bone = *skeletonBones[boneIndex];
            float lx = weights[w * 3], ly = weights[w * 3 + 1], weight = weights[w * 3 + 2];
            if (deformed) {
                lx += deform[w * 2];
                ly += deform[w * 2 + 1];
            }
            Vec2 p = bone.localToWorld(lx, ly);
            wx += p.x * weight;
            wy += p.y * weight;
        }
        out[v * 2] = wx;
        out[v * 2 + 1] = wy;
    }
}

}  // namespace skeleton
}  // namespace engine
