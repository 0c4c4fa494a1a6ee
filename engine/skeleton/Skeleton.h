// One posable instance of a SkeletonData: bones with local and world transforms, slots with their
// attachment and colour, IK constraints, the skin and the draw order.
//
//   Skeleton(data)                     builds the setup pose and its world transforms
//   updateWorldTransform()             local values -> world transforms, IK applied
//   setToSetupPose / setBonesToSetupPose / setSlotsToSetupPose
//   findBone / findSlot / findIk       by name, null when unknown
//   setSkin(name) / setSkin(skin)      switch skins, keeping what the old skin had attached
//   getAttachment(slot, name)          current skin first, then the default skin
//   setAttachment(slot, name)          attach by name; an empty name clears; false when unknown
//   drawOrder()                        slots in drawing order
//   getBounds()                        box around every attachment's world vertices
//   flipX / flipY / x / y              mirror and place the whole skeleton in its own space
#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace skeleton {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(data), _parent(parent) { setToSetupPose(); }
    const BoneData& data() const { return _data; }
    Bone* parent() const { return _parent; }
    void setToSetupPose();
    void updateWorldTransform(const Skeleton& skeleton);

    // Local pose, written by timelines and game code.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool flipX = false, flipY = false;
    float rotationIK = 0;  // the rotation actually used; IK writes it, otherwise equals rotation

    // World transform, in skeleton space; [m00 m01; m10 m11] maps bone-local vectors.
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
    bool worldFlipX = false, worldFlipY = false;
    Vec2 localToWorld(float lx, float ly) const { return {lx * m00 + ly * m01 + worldX, lx * m10 + ly * m11 + worldY}; }

private:
    const BoneData& _data;
    Bone* _parent;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone, Skeleton& skeleton) : _data(data), _bone(bone), _skeleton(skeleton) {}
    const SlotData& data() const { return _data; }
    Bone& bone() const { return _bone; }
    Skeleton& skeleton() const { return _skeleton; }
    Attachment* attachment() const { return _attachment; }
    // Changing the attachment drops the mesh deform that belonged to the old one.
    void setAttachment(Attachment* attachment);
    // Components are clamped to [0, 1]; alpha 1 is opaque.
    void setColor(const Color4F& c);
    const Color4F& color() const { return _color; }
    void setToSetupPose(const Skeleton& skeleton);
    // Offsets from the attachment's setup vertices written by deform timelines; empty for none.
    std::vector<float> attachmentVertices;

private:
    const SlotData& _data;
    Bone& _bone;
    Skeleton& _skeleton;
    Attachment* _attachment = nullptr;
    Color4F _color;
};

class IkConstraint {
public:
    IkConstraint(const IkConstraintData& data, Skeleton& skeleton);
    const IkConstraintData& data() const { return _data; }
    void apply();
    float mix = 1;
    int bendDirection = 1;
    std::vector<Bone*> bones;
    Bone* target = nullptr;

private:
    const IkConstraintData& _data;
    Skeleton& _skeleton;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return _data; }

    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    IkConstraint* findIk(const std::string& name);
    Bone* rootBone() { return _bones.empty() ? nullptr : _bones.front().get(); }
    const std::vector<std::unique_ptr<Bone>>& bones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& slots() const { return _slots; }
    const std::vector<std::unique_ptr<IkConstraint>>& ikConstraints() const { return _iks; }
    std::vector<Slot*>& drawOrder() { return _drawOrder; }
    const std::vector<Slot*>& drawOrder() const { return _drawOrder; }

    const Skin* skin() const { return _skin; }
    bool setSkin(const std::string& name);  // false (and nothing changes) when unknown; "" unsets
    void setSkin(const Skin* skin);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    Rect getBounds() const;

    float x = 0, y = 0;
    bool flipX = false, flipY = false;
    Color4F color;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<std::unique_ptr<IkConstraint>> _iks;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
};

}  // namespace skeleton
}  // namespace engine
