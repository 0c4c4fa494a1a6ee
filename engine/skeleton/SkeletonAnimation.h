// The skeleton as a scene node: loads a skeleton and its atlas, plays animations on numbered
// tracks, reports them to listeners and draws the pose. An ordinary node otherwise: children draw
// with it, and bone world coordinates are in its own node space (the skeleton's root sits at the
// node's origin).
//
// Create      createWithFile(json, atlas, scale)  through the search paths; null (logged) on failure
//             createWithData(data)                share loaded data (tests, benchmarks)
// Stepping    scheduleUpdate()                    the per-frame update steps it by the frame's dt
//             update(dt) / advance(dt)            step by hand, 0 included: advance, pose, listeners
//             setTimeScale / getTimeScale         speed of this node (times each entry's own scale)
//             pause() / resume()                  the per-frame update waits; the pose still draws
// Tracks      setAnimation(track, name, loop)     replace a track's entry (end, then start, at once)
//             addAnimation(track, name, loop, delay)   queue after the track's last entry
//             getCurrent(track)                   the entry playing, or null
//             clearTrack(track) / clearTracks()   end and empty
//             setMix(from, to, seconds)           cross-fade a pair (none by default: a cut)
// Pose        setToSetupPose / setBonesToSetupPose / setSlotsToSetupPose
//             findBone(name) / findSlot(name)     null when unknown
//             setAttachment(slot, name)           current skin, then default; "" clears
//             getAttachment(slot, name)           the same look-up, without attaching
//             setSkin(name)
// Listeners   setStartListener / setEndListener / setCompleteListener / setEventListener   every track
//             the same with an entry first        that entry only (runs before the state-wide one)
//             clearListeners()                    drop every listener, state-wide and per entry
// Drawing     draw (the scene renderer) and drawInto(canvas, nodeToWorld): the attachments, then the debug overlay
//             setDebugBonesEnabled / setDebugSlotsEnabled (and their getters)
//             setPremultipliedAlpha(bool)         the atlas pages were saved premultiplied: they are
//                                                 read again as they are (off by default; pages
//                                                 the atlas marks "pma" are taken so either way)
// Access      getModel() / getSkeleton() / getState()   for everything not forwarded here
//
// Listeners may set or clear animations on any track, pause the node, change slots, or remove
// the node from its parent: the node keeps itself alive until the step returns.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/AtlasTextures.h"
#include "engine/skeleton/SkeletonModel.h"

#include <memory>
#include <string>

namespace engine {

class Canvas;

class SkeletonAnimation : public Node {
public:
    using StartListener = skeleton::StartListener;
    using EndListener = skeleton::EndListener;
    using CompleteListener = skeleton::CompleteListener;
    using EventListener = skeleton::EventListener;
    using TrackEntry = skeleton::TrackEntry;

    static SkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);
    static SkeletonAnimation* createWithData(std::shared_ptr<const skeleton::SkeletonData> data);

    // --- stepping
    void update(float dt) override;
    void advance(float dt);
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // --- tracks
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    void clearTracks();
    void clearTrack(int track = 0);
    bool setMix(const std::string& from, const std::string& to, float seconds);

    // --- pose
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    skeleton::Bone* findBone(const std::string& name) const;
    skeleton::Slot* findSlot(const std::string& name) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    skeleton::Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setSkin(const std::string& skinName);

    // --- listeners
    void setStartListener(StartListener listener);
    void setEndListener(EndListener listener);
    void setCompleteListener(CompleteListener listener);
    void setEventListener(EventListener listener);
    void setStartListener(TrackEntry* entry, StartListener listener);
    void setEndListener(TrackEntry* entry, EndListener listener);
    void setCompleteListener(TrackEntry* entry, CompleteListener listener);
    void setEventListener(TrackEntry* entry, EventListener listener);
    void clearListeners();

    // --- drawing
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;
    void drawInto(Canvas& canvas, const AffineTransform& nodeToWorld) const;
    void setDebugBonesEnabled(bool enabled) { _debugBones = enabled; }
    bool getDebugBonesEnabled() const { return _debugBones; }
    void setDebugSlotsEnabled(bool enabled) { _debugSlots = enabled; }
    bool getDebugSlotsEnabled() const { return _debugSlots; }
    void setPremultipliedAlpha(bool premultiplied);
    bool getPremultipliedAlpha() const { return _premultipliedPages; }

    // --- access
    skeleton::SkeletonModel& getModel() const { return *_model; }
    skeleton::Skeleton& getSkeleton() const { return _model->skeleton(); }
    skeleton::AnimationState& getState() const { return _model->state(); }

protected:
    SkeletonAnimation() = default;
    bool initWithModel(skeleton::SkeletonModel* model);

private:
    RefPtr<skeleton::SkeletonModel> _model;
    skeleton::AtlasTextures _textures;
    float _timeScale = 1;
    bool _debugBones = false;
    bool _debugSlots = false;
    bool _premultipliedPages = false;
};

}  // namespace engine
