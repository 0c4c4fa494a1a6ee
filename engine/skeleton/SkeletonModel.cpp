/*
 * Builds an autoreleased model from shared skeleton data, moves its animation forward and turns
 * the current pose into vertices and debug shapes. Both factories meet in createWithData, where
 * null data becomes a null result. The pose and the animation state are built on the same data,
 * and step writes the state into the pose that worldVertices and debugShapes read.
 */
#include "engine/skeleton/SkeletonModel.h"

#include "engine/skeleton/SkeletonJson.h"

#include <new>

namespace engine {
namespace skeleton {

SkeletonModel::SkeletonModel(std::shared_ptr<const SkeletonData> data) : _skeleton(data), _state(data) {}

SkeletonModel* SkeletonModel::createWithData(std::shared_ptr<const SkeletonData> data) {
    if (!data) return nullptr;
    auto* m = new (std::nothrow) SkeletonModel(std::move(data));
    if (m) m->autorelease();
    return m;
}

SkeletonModel* SkeletonModel::createFromFiles(const std::string& jsonPath, const std::string& atlasPath, float scale) {
    std::shared_ptr<const Atlas> atlas;
    // An empty path means that no atlas is wanted and loading goes on; a path that fails to load
    // ends here, before the JSON is read.
    if (!atlasPath.empty()) {
        atlas = Atlas::createFromFile(atlasPath);
        if (!atlas) return nullptr;
    }
    SkeletonJson json(atlas);
    json.setScale(scale);
    return createWithData(json.readFile(jsonPath));
}

void SkeletonModel::step(float dt) {
    RefGuard guard(this);  // a listener may drop the last outside reference
    // Time moves first, so the pose shows the tracks as they stand after dt.
    _state.update(dt);
    _state.apply(_skeleton);
}

bool SkeletonModel::worldVertices(const std::string& slotName, std::vector<float>& out) {
    // Cleared first, so a false return leaves no vertices of an earlier call in out.
    out.clear();
    Slot* slot = _skeleton.findSlot(slotName);
    if (!slot || !slot->attachment()) return false;
    slot->attachment()->computeWorldVertices(*slot, out);
    return true;
}

DebugShapes SkeletonModel::debugShapes() const {
    DebugShapes shapes;
    for (const auto& b : _skeleton.bones()) {
        Vec2 origin(b->worldX, b->worldY);
        shapes.joints.push_back(origin);
        shapes.bones.push_back({origin, b->localToWorld(b->data().length, 0)});
    }
    std::vector<float> v;
    for (const Slot* s : _skeleton.drawOrder()) {
        const Attachment* a = s->attachment();
        if (!a) continue;
        a->computeWorldVertices(*s, v);
        auto at = [&](int i) { return Vec2(v[i * 2], v[i * 2 + 1]); };
        const std::vector<int>* triangles = nullptr;
        if (a->type() == AttachmentType::Mesh) triangles = &static_cast<const MeshAttachment*>(a)->triangles;
        if (a->type() == AttachmentType::SkinnedMesh)
            triangles = &static_cast<const SkinnedMeshAttachment*>(a)->triangles;
        if (triangles) {
            // Three indices in a row name the corners of one triangle; index 3 reads v[6] and
            // v[7]. An incomplete group at the end is skipped.
            for (size_t t = 0; t + 2 < triangles->size(); t += 3)
                shapes.outlines.push_back({at((*triangles)[t]), at((*triangles)[t + 1]), at((*triangles)[t + 2])});
            continue;
        }
        std::vector<Vec2> outline;
        for (size_t i = 0; i + 1 < v.size(); i += 2) outline.push_back(at(static_cast<int>(i / 2)));
        shapes.outlines.push_back(std::move(outline));
    }
    return shapes;
}

}  // namespace skeleton
}  // namespace engine
