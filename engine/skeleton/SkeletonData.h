// The shared, read-only description of a skeleton as loaded from its file: bones, slots, skins,
// events, IK constraints and animations. Many Skeleton instances can pose the same data.
//
//   BoneData / SlotData / IkConstraintData / EventData   setup values of each part
//   Skin::addAttachment / getAttachment / forEach        attachments by (slot index, name)
//   SkeletonData::findBone / findSlot / findSkin / findEvent / findAnimation / findIk   by name
//   SkeletonData::findBoneIndex / findSlotIndex          the same, as indices (-1 when unknown)
#pragma once

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachments.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace skeleton {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;                               // index into SkeletonData::bones; always below this bone's own index
    float length = 0, x = 0, y = 0, rotation = 0;  // rotation in degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    bool flipX = false, flipY = false;
    bool inheritScale = true, inheritRotation = true;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color4F color;
    std::string attachmentName;  // setup attachment; empty for none
    bool additive = false;
};

struct IkConstraintData {
    std::string name;
    std::vector<int> bones;  // one or two bone indices, parent first
    int target = 0;
    float mix = 1;
    bool bendPositive = true;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    // Takes ownership; a second attachment of the same slot and name replaces the first.
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // Visits every (slot index, attachment name, attachment) in a stable order.
    void forEach(const std::function<void(int, const std::string&, Attachment*)>& visit) const;

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> _attachments;
};

class SkeletonData {
public:
    std::string name;  // the file it came from, for log lines
    std::string hash, version, imagesPath;
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in setup draw order
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<EventData> events;
    std::vector<IkConstraintData> ikConstraints;
    std::vector<std::unique_ptr<Animation>> animations;
    std::shared_ptr<const Atlas> atlas;  // keeps the regions that attachments point at alive

    const BoneData* findBone(const std::string& n) const;
    int findBoneIndex(const std::string& n) const;
    const SlotData* findSlot(const std::string& n) const;
    int findSlotIndex(const std::string& n) const;
    Skin* findSkin(const std::string& n) const;
    const EventData* findEvent(const std::string& n) const;
    const Animation* findAnimation(const std::string& n) const;
    int findIkIndex(const std::string& n) const;
};

}  // namespace skeleton
}  // namespace engine
