// What a slot can show: a textured quad (region), a hit polygon (bounding box), a deformable mesh
// and a mesh weighted over several bones (skinned mesh). All coordinates are in the loader's scale.
//
//   Attachment::type / name               kind and the key it was stored under in its skin
//   RegionAttachment::updateOffset        recompute the local quad after x/y/size/region changes
//   *::computeWorldVertices(slot, out)    vertices in skeleton space (x, y pairs), deform applied
//   worldVertexCount()                    number of x, y pairs that computeWorldVertices writes
#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/Atlas.h"

#include <string>
#include <vector>

namespace engine {
namespace skeleton {

class Slot;

enum class AttachmentType { Region, BoundingBox, Mesh, SkinnedMesh };

class Attachment {
public:
    Attachment(AttachmentType type, std::string name) : _type(type), _name(std::move(name)) {}
    virtual ~Attachment() = default;
    AttachmentType type() const { return _type; }
    const std::string& name() const { return _name; }
    virtual int worldVertexCount() const = 0;
    // Writes worldVertexCount() x, y pairs into out.
    virtual void computeWorldVertices(const Slot& slot, std::vector<float>& out) const = 0;

private:
    AttachmentType _type;
    std::string _name;
};

class RegionAttachment : public Attachment {
public:
    static constexpr int kCorners = 4;  // order: bottom left, top left, top right, bottom right
    explicit RegionAttachment(std::string name) : Attachment(AttachmentType::Region, std::move(name)) {}
    std::string path;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, width = 0, height = 0;
    Color4F color;
    const AtlasRegion* region = nullptr;  // null when the atlas has no such region
    float offset[kCorners * 2] = {};      // local quad corners, from updateOffset
    float uvs[kCorners * 2] = {};

    void updateOffset();
    int worldVertexCount() const override { return kCorners; }
    void computeWorldVertices(const Slot& slot, std::vector<float>& out) const override;
};

class BoundingBoxAttachment : public Attachment {
public:
    explicit BoundingBoxAttachment(std::string name) : Attachment(AttachmentType::BoundingBox, std::move(name)) {}
    std::vector<float> vertices;  // local x, y pairs
    int worldVertexCount() const override { return static_cast<int>(vertices.size() / 2); }
    void computeWorldVertices(const Slot& slot, std::vector<float>& out) const override;
};

// Fields shared by both mesh kinds.
struct MeshGeometry {
    std::string path;
    std::vector<float> regionUvs;  // as in the file, 0..1 over the region
    std::vector<float> uvs;        // mapped into the page
    std::vector<int> triangles;    // indices into the vertex list
    std::vector<int> edges;
    int hullLength = 0;
    float width = 0, height = 0;
    Color4F color;
    const AtlasRegion* region = nullptr;
    void updateUvs();
};

class MeshAttachment : public Attachment, public MeshGeometry {
public:
    explicit MeshAttachment(std::string name) : Attachment(AttachmentType::Mesh, std::move(name)) {}
    std::vector<float> vertices;  // local x, y pairs
    int worldVertexCount() const override { return static_cast<int>(vertices.size() / 2); }
    // A deform (slot's attachment vertices) holds one x, y offset per vertex.
    int deformLength() const { return static_cast<int>(vertices.size()); }
    void computeWorldVertices(const Slot& slot, std::vector<float>& out) const override;
};

class SkinnedMeshAttachment : public Attachment, public MeshGeometry {
public:
    explicit SkinnedMeshAttachment(std::string name) : Attachment(AttachmentType::SkinnedMesh, std::move(name)) {}
    // Per vertex: bone count n, then n bone indices.
    std::vector<int> bones;
    // Per (vertex, bone) influence: x, y in that bone's space, and weight.
    std::vector<float> weights;
    int vertexCount = 0;
    int worldVertexCount() const override { return vertexCount; }
    // A deform holds one x, y offset per influence.
    int deformLength() const { return static_cast<int>(weights.size() / 3 * 2); }
    void computeWorldVertices(const Slot& slot, std::vector<float>& out) const override;
};

}  // namespace skeleton
}  // namespace engine
