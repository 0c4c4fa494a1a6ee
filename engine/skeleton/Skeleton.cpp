#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace skeleton {

namespace {
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kTinyLength = 1e-4f;

// Wraps an angle difference into (-180, 180] so that rotations take the short way.
float wrapDegrees(float d) {
    d = std::fmod(d, kFullTurn);
    if (d > kHalfTurn) d -= kFullTurn;
    if (d <= -kHalfTurn) d += kFullTurn;
    return d;
}

float clampUnit(float v) { return std::min(1.0f, std::max(-1.0f, v)); }

// The world rotation (before flips) whose x axis points along worldAngle once the flips apply.
float unflipAngle(float worldAngle, bool flipX, bool flipY) {
    if (flipX && flipY) return worldAngle - kHalfTurn;
    if (flipX) return kHalfTurn - worldAngle;
    if (flipY) return -worldAngle;
    return worldAngle;
}

float parentRotation(const Bone& bone) {
    return bone.parent() && bone.data().inheritRotation ? bone.parent()->worldRotation : 0.0f;
}

// Local rotation that makes the bone's x axis point at (tx, ty) in skeleton space.
float aimRotation(const Bone& bone, float tx, float ty) {
    float angle = radToDeg(std::atan2(ty - bone.worldY, tx - bone.worldX));
    return unflipAngle(angle, bone.worldFlipX, bone.worldFlipY) - parentRotation(bone);
}

float mixRotation(float from, float to, float alpha) { return from + wrapDegrees(to - from) * alpha; }

void applyOneBone(Bone& bone, float tx, float ty, float alpha) {
    bone.rotationIK = mixRotation(bone.rotation, aimRotation(bone, tx, ty), alpha);
}

void applyTwoBones(Bone& parent, Bone& child, float tx, float ty, int bendDirection, float alpha,
                   const Skeleton& skeleton) {
    Vec2 p(parent.worldX, parent.worldY), c(child.worldX, child.worldY), t(tx, ty);
    float l1 = p.distance(c);
    float l2 = child.data().length * std::sqrt(child.m00 * child.m00 + child.m10 * child.m10);
    float d = p.distance(t);
    if (l1 < kTinyLength || l2 < kTinyLength || d < kTinyLength) {
        applyOneBone(parent, tx, ty, alpha);
        return;
    }
    // A mirrored parent turns a positive local bend into a negative one in skeleton space.
    bool mirrored = parent.worldFlipX != parent.worldFlipY;
    float bend = static_cast<float>(mirrored ? -bendDirection : bendDirection);
    float reach = std::min(l1 + l2, std::max(std::fabs(l1 - l2), d));
    float atParent = std::acos(clampUnit((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach)));
    float atChild = std::acos(clampUnit((l1 * l1 + l2 * l2 - reach * reach) / (2 * l1 * l2)));
    float toTarget = std::atan2(t.y - p.y, t.x - p.x);
    float upperAngle = toTarget - bend * atParent;
    float lowerAngle = upperAngle + bend * (kPi - atChild);

    float current = std::atan2(c.y - p.y, c.x - p.x);
    float worldDelta = radToDeg(upperAngle - current);
    float parentFull = parent.rotationIK + (mirrored ? -worldDelta : worldDelta);
    parent.rotationIK = parentFull;
    parent.updateWorldTransform(skeleton);
    child.updateWorldTransform(skeleton);
    float childFull = aimRotation(child, child.worldX + std::cos(lowerAngle), child.worldY + std::sin(lowerAngle));
    parent.rotationIK = mixRotation(parent.rotation, parentFull, alpha);
    child.rotationIK = mixRotation(child.rotation, childFull, alpha);
}
}  // namespace

// ---- Bone

void Bone::setToSetupPose() {
    x = _data.x;
    y = _data.y;
    rotation = rotationIK = _data.rotation;
    scaleX = _data.scaleX;
    scaleY = _data.scaleY;
    flipX = _data.flipX;
    flipY = _data.flipY;
}

void Bone::updateWorldTransform(const Skeleton& skeleton) {
    if (_parent) {
        const Bone& p = *_parent;
        worldX = x * p.m00 + y * p.m01 + p.worldX;
        worldY = x * p.m10 + y * p.m11 + p.worldY;
        worldScaleX = _data.inheritScale ? p.worldScaleX * scaleX : scaleX;
        worldScaleY = _data.inheritScale ? p.worldScaleY * scaleY : scaleY;
        worldRotation = _data.inheritRotation ? p.worldRotation + rotationIK : rotationIK;
        worldFlipX = p.worldFlipX != flipX;
        worldFlipY = p.worldFlipY != flipY;
    } else {
        worldX = (skeleton.flipX ? -x : x) + skeleton.x;
        worldY = (skeleton.flipY ? -y : y) + skeleton.y;
        worldScaleX = scaleX;
        worldScaleY = scaleY;
        worldRotation = rotationIK;
        worldFlipX = skeleton.flipX != flipX;
        worldFlipY = skeleton.flipY != flipY;
    }
    float r = degToRad(worldRotation), cs = std::cos(r), sn = std::sin(r);
    m00 = cs * worldScaleX;
    m10 = sn * worldScaleX;
    m01 = -sn * worldScaleY;
    m11 = cs * worldScaleY;
    if (worldFlipX) {
        m00 = -m00;
        m01 = -m01;
    }
    if (worldFlipY) {
        m10 = -m10;
        m11 = -m11;
    }
}

// ---- Slot

void Slot::setAttachment(Attachment* attachment) {
    if (attachment == _attachment) return;
    _attachment = attachment;
    attachmentVertices.clear();
}

void Slot::setColor(const Color4F& c) {
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::min(1.0f, std::max(0.0f, v)); };
    _color = Color4F(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

void Slot::setToSetupPose(const Skeleton& skeleton) {
    setColor(_data.color);
    setAttachment(_data.attachmentName.empty() ? nullptr : skeleton.getAttachment(_data.index, _data.attachmentName));
    attachmentVertices.clear();
}

// ---- IkConstraint

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton)
    : mix(data.mix), bendDirection(data.bendPositive ? 1 : -1), _data(data), _skeleton(skeleton) {
    for (int b : data.bones) bones.push_back(skeleton.bones()[b].get());
    target = skeleton.bones()[data.target].get();
}

void IkConstraint::apply() {
    if (bones.empty() || !target || mix <= 0) return;
    if (bones.size() == 1) applyOneBone(*bones[0], target->worldX, target->worldY, mix);
    else applyTwoBones(*bones[0], *bones[1], target->worldX, target->worldY, bendDirection, mix, _skeleton);
}

// ---- Skeleton

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    for (const BoneData& bd : _data->bones) {
        Bone* parent = bd.parent >= 0 ? _bones[bd.parent].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(bd, parent));
    }
    for (const SlotData& sd : _data->slots) {
        _slots.push_back(std::make_unique<Slot>(sd, *_bones[sd.bone], *this));
        _drawOrder.push_back(_slots.back().get());
    }
    for (const IkConstraintData& ik : _data->ikConstraints) _iks.push_back(std::make_unique<IkConstraint>(ik, *this));
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::updateWorldTransform() {
    for (auto& b : _bones) b->rotationIK = b->rotation;
    for (auto& b : _bones) b->updateWorldTransform(*this);
    // Each constraint sees the bones as the constraints before it left them; parents precede
    // children in the list, so one pass after each constraint brings every descendant along.
    for (auto& ik : _iks) {
        ik->apply();
        for (auto& b : _bones) b->updateWorldTransform(*this);
    }
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : _bones) b->setToSetupPose();
    for (auto& ik : _iks) {
        ik->mix = ik->data().mix;
        ik->bendDirection = ik->data().bendPositive ? 1 : -1;
    }
}

void Skeleton::setSlotsToSetupPose() {
    _drawOrder.clear();
    for (auto& s : _slots) {
        _drawOrder.push_back(s.get());
        s->setToSetupPose(*this);
    }
}

Bone* Skeleton::findBone(const std::string& name) {
    int i = _data->findBoneIndex(name);
    return i < 0 ? nullptr : _bones[i].get();
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = _data->findSlotIndex(name);
    return i < 0 ? nullptr : _slots[i].get();
}

IkConstraint* Skeleton::findIk(const std::string& name) {
    int i = _data->findIkIndex(name);
    return i < 0 ? nullptr : _iks[i].get();
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(static_cast<const Skin*>(nullptr));
        return true;
    }
    const Skin* skin = _data->findSkin(name);
    if (!skin) {
        logError("skeleton: %s has no skin '%s'", _data->name.c_str(), name.c_str());
        return false;
    }
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(const Skin* newSkin) {
    if (newSkin) {
        if (_skin) {
            // What the old skin had attached is swapped for the new skin's attachment of that name.
            _skin->forEach([&](int slotIndex, const std::string& name, Attachment* old) {
                Slot& slot = *_slots[slotIndex];
                if (slot.attachment() != old) return;
                if (Attachment* a = newSkin->getAttachment(slotIndex, name)) slot.setAttachment(a);
            });
        } else {
            // From no skin: each slot's setup attachment, where the new skin has one.
            for (auto& s : _slots) {
                const std::string& name = s->data().attachmentName;
                if (name.empty()) continue;
                if (Attachment* a = newSkin->getAttachment(s->data().index, name)) s->setAttachment(a);
            }
        }
    }
    _skin = newSkin;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (_skin)
        if (Attachment* a = _skin->getAttachment(slotIndex, name)) return a;
    return _data->defaultSkin ? _data->defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        logError("skeleton: %s has no slot '%s'", _data->name.c_str(), slotName.c_str());
        return false;
    }
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* a = getAttachment(slot->data().index, attachmentName);
    if (!a) {
        logError("skeleton: %s has no attachment '%s' for slot '%s'", _data->name.c_str(), attachmentName.c_str(),
                 slotName.c_str());
        return false;
    }
    slot->setAttachment(a);
    return true;
}

Rect Skeleton::getBounds() const {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    std::vector<float> v;
    for (const Slot* s : _drawOrder) {
        if (!s->attachment()) continue;
        s->attachment()->computeWorldVertices(*s, v);
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            minX = std::min(minX, v[i]);
            maxX = std::max(maxX, v[i]);
            minY = std::min(minY, v[i + 1]);
            maxY = std::max(maxY, v[i + 1]);
        }
    }
    if (minX > maxX) return Rect(x, y, 0, 0);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace skeleton
}  // namespace engine
