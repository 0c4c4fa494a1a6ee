/*
 * Implements storage and look-up for loaded skeleton data. Names are compared exactly in a linear
 * scan, the first match wins, and an unknown name gives -1 or null. Returned pointers refer to
 * objects the data owns, so they must not outlive it.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace skeleton {

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // Replacing an existing key destroys the old attachment, so pointers to it become invalid.
    _attachments[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : it->second.get();
}

void Skin::forEach(const std::function<void(int, const std::string&, Attachment*)>& visit) const {
    // The map sorts by slot index, then name: (0, "b") is visited before (1, "a").
    for (const auto& kv : _attachments) visit(kv.first.first, kv.first.second, kv.second.get());
}

namespace {
template <class T>
int indexByName(const std::vector<T>& items, const std::string& n) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == n) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SkeletonData::findBoneIndex(const std::string& n) const { return indexByName(bones, n); }
int SkeletonData::findSlotIndex(const std::string& n) const { return indexByName(slots, n); }
int SkeletonData::findIkIndex(const std::string& n) const { return indexByName(ikConstraints, n); }

const BoneData* SkeletonData::findBone(const std::string& n) const {
    int i = findBoneIndex(n);
    // Points into the vector itself, so adding bones later may invalidate it.
    return i < 0 ? nullptr : &bones[i];
}

const SlotData* SkeletonData::findSlot(const std::string& n) const {
    int i = findSlotIndex(n);
    return i < 0 ? nullptr : &slots[i];
}

Skin* SkeletonData::findSkin(const std::string& n) const {
    // Skins are held by pointer, so a returned skin stays put even if the vector grows.
    for (const auto& s : skins)
        if (s->name() == n) return s.get();
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& n) const {
    int i = indexByName(events, n);
    return i < 0 ? nullptr : &events[i];
}

const Animation* SkeletonData::findAnimation(const std::string& n) const {
    for (const auto& a : animations)
        if (a->name() == n) return a.get();
    return nullptr;
}

}  // namespace skeleton
}  // namespace engine
