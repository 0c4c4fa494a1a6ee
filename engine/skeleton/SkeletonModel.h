// A loaded skeleton ready to play: owns the data, one Skeleton posed from it and its
// AnimationState. The scene-graph node wraps one of these and only forwards to it.
//
//   SkeletonModel::createFromFiles(json, atlas, scale)   load both files; null (logged) on failure
//   SkeletonModel::createWithData(data)                  share already loaded data
//   step(dt)                 advance by dt, pose, compute world transforms, fire listeners
//   skeleton() / state()     the pose and the tracks, for everything not forwarded below
//   setAnimation / addAnimation / getCurrent / clearTrack / clearTracks / setMix
//   setToSetupPose / findBone / findSlot / setAttachment / setSkin
//   worldVertices(slot, out) the current attachment's vertices in skeleton space
//   debugShapes()            lines for bones and outlines for slots, for the renderer's debug draw
//
// Both factories return an autoreleased object, like every engine factory.
#pragma once

#include "engine/base/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace skeleton {

struct DebugShapes {
    struct Line {
        Vec2 from, to;
    };
    std::vector<Line> bones;                  // from each bone's origin to its tip
    std::vector<Vec2> joints;                 // each bone's origin
    std::vector<std::vector<Vec2>> outlines;  // closed polygons: quads, boxes, mesh triangles
};

class SkeletonModel : public Ref {
public:
    static SkeletonModel* createFromFiles(const std::string& jsonPath, const std::string& atlasPath, float scale);
    static SkeletonModel* createWithData(std::shared_ptr<const SkeletonData> data);

    Skeleton& skeleton() { return _skeleton; }
    const Skeleton& skeleton() const { return _skeleton; }
    AnimationState& state() { return _state; }
    const SkeletonData& data() const { return _skeleton.data(); }

    void step(float dt);

    TrackEntry* setAnimation(int track, const std::string& name, bool loop) {
        return _state.setAnimation(track, name, loop);
    }
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay) {
        return _state.addAnimation(track, name, loop, delay);
    }
    TrackEntry* getCurrent(int track) const { return _state.getCurrent(track); }
    void clearTrack(int track) { _state.clearTrack(track); }
    void clearTracks() { _state.clearTracks(); }
    bool setMix(const std::string& from, const std::string& to, float seconds) {
        return _state.setMix(from, to, seconds);
    }

    void setToSetupPose() {
        _skeleton.setToSetupPose();
        _skeleton.updateWorldTransform();
    }
    Bone* findBone(const std::string& name) { return _skeleton.findBone(name); }
    Slot* findSlot(const std::string& name) { return _skeleton.findSlot(name); }
    bool setAttachment(const std::string& slot, const std::string& attachment) {
        return _skeleton.setAttachment(slot, attachment);
    }
    bool setSkin(const std::string& name) { return _skeleton.setSkin(name); }

    bool worldVertices(const std::string& slotName, std::vector<float>& out);
    DebugShapes debugShapes() const;

private:
    explicit SkeletonModel(std::shared_ptr<const SkeletonData> data);
    Skeleton _skeleton;
    AnimationState _state;
};

}  // namespace skeleton
}  // namespace engine
