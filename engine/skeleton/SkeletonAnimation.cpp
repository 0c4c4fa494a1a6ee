/*
 * Puts a skeleton model into the scene graph: both factories build a model, hand it to a new node
 * and load the atlas textures that go with it. A frame's dt passes through update and advance into
 * the model's step, where tracks and pose move on. Listeners are stored directly on the animation
 * state or on a single track entry, and drawing only reads the pose that the last step or setter
 * left behind. The methods use the model without a null check, so a node is usable only once
 * initWithModel has succeeded, which both factories ensure before returning it.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonDrawing.h"

#include <cmath>
#include <new>

namespace engine {

namespace {
// Divisor that maps the node's 0 to 255 colour and opacity values to the 0 to 1 range of Color4F.
constexpr float kByte = 255.0f;
}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale) {
    const FileUtils& files = FileUtils::getInstance();
    const std::string jsonPath = files.fullPathForFilename(jsonFile);
    const std::string atlasPath = files.fullPathForFilename(atlasFile);
    if (jsonPath.empty() || atlasPath.empty()) {
        // Logs the name as the caller gave it, since the resolved path is empty; when both files
        // are missing, only the JSON name appears.
        logError("skeleton: cannot find %s", (jsonPath.empty() ? jsonFile : atlasFile).c_str());
        return nullptr;
    }
    skeleton::SkeletonModel* model = skeleton::SkeletonModel::createFromFiles(jsonPath, atlasPath, scale);
    if (!model) {
        logError("skeleton: no skeleton node from %s and %s", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    auto* node = new (std::nothrow) SkeletonAnimation();
    // A failed nothrow allocation gives null, and deleting null does nothing, so one branch serves
    // both failures.
    if (!node || !node->initWithModel(model)) {
        delete node;
        return nullptr;
    }
    // Comes only after init has succeeded: the branch above deletes the node outright, which must
    // not happen once an autorelease is pending.
    node->autorelease();
    return node;
}

// Skips the file look-up; nodes made from the same data share it, while each gets its own model
// and so its own pose and tracks.
SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const skeleton::SkeletonData> data) {
    skeleton::SkeletonModel* model = skeleton::SkeletonModel::createWithData(std::move(data));
    if (!model) {
        logError("skeleton: no skeleton node without skeleton data");
        return nullptr;
    }
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (!node || !node->initWithModel(model)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SkeletonAnimation::initWithModel(skeleton::SkeletonModel* model) {
    // The model is tested first, so a null one fails before the base node is initialised.
    if (!model || !Node::init()) return false;
    _model = model;
    _textures = skeleton::AtlasTextures::load(model->data().atlas.get());
    return true;
}

void SkeletonAnimation::setPremultipliedAlpha(bool premultiplied) {
    // An unchanged value returns here, because going on would load every atlas page again.
    if (premultiplied == _premultipliedPages) return;
    _premultipliedPages = premultiplied;
    // The texels keep no straight copy, so the pages are read again the other way.
    _textures = skeleton::AtlasTextures::load(_model->data().atlas.get(),
                                              premultiplied ? ImageAlpha::Premultiplied : ImageAlpha::Straight);
}

// --- stepping

void SkeletonAnimation::update(float dt) { advance(dt); }

void SkeletonAnimation::advance(float dt) {
    RefGuard keep(this);  // a listener may remove this node from its parent
    // A NaN, infinite or negative dt becomes 0 instead of skipping the step, so the pose is still
    // refreshed. With a time scale of 0.5, a dt of 0.02 steps the model by 0.01.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    _model->step(dt * _timeScale);
}

// --- tracks

SkeletonAnimation::TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // Replacing an entry runs its end listener and the new start listener before this call
    // returns, and either may drop the last reference to the node.
    RefGuard keep(this);
    return _model->setAnimation(track, name, loop);
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop,
                                                               float delay) {
    RefGuard keep(this);
    return _model->addAnimation(track, name, loop, delay);
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::getCurrent(int track) const { return _model->getCurrent(track); }

void SkeletonAnimation::clearTracks() {
    // Ending entries can run end listeners, so the node is held here as in advance.
    RefGuard keep(this);
    _model->clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
    RefGuard keep(this);
    _model->clearTrack(track);
}

bool SkeletonAnimation::setMix(const std::string& from, const std::string& to, float seconds) {
    return _model->setMix(from, to, seconds);
}

// --- pose

void SkeletonAnimation::setToSetupPose() { _model->setToSetupPose(); }

// Resetting bones changes only their local values; without the second call, drawing and bone world
// coordinates would keep the old pose until the next step.
void SkeletonAnimation::setBonesToSetupPose() {
    getSkeleton().setBonesToSetupPose();
    getSkeleton().updateWorldTransform();
}

// Slots hold no transforms of their own, so nothing has to be recomputed afterwards.
void SkeletonAnimation::setSlotsToSetupPose() { getSkeleton().setSlotsToSetupPose(); }

skeleton::Bone* SkeletonAnimation::findBone(const std::string& name) const { return _model->findBone(name); }

skeleton::Slot* SkeletonAnimation::findSlot(const std::string& name) const { return _model->findSlot(name); }

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return _model->setAttachment(slotName, attachmentName);
}

skeleton::Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                                       const std::string& attachmentName) const {
    // The skeleton looks attachments up by slot index, so the name is resolved first; an unknown
    // slot gives -1 and ends in null.
    const int slot = _model->data().findSlotIndex(slotName);
    return slot < 0 ? nullptr : getSkeleton().getAttachment(slot, attachmentName);
}

bool SkeletonAnimation::setSkin(const std::string& skinName) { return _model->setSkin(skinName); }

// --- listeners

void SkeletonAnimation::setStartListener(StartListener listener) { getState().onStart = std::move(listener); }
// Each state-wide setter replaces the listener set before it, so there is one per kind of event.
void SkeletonAnimation::setEndListener(EndListener listener) { getState().onEnd = std::move(listener); }
void SkeletonAnimation::setCompleteListener(CompleteListener listener) { getState().onComplete = std::move(listener); }
void SkeletonAnimation::setEventListener(EventListener listener) { getState().onEvent = std::move(listener); }

namespace {
// Lets callers pass the result of getCurrent straight to the per-entry setters: for an idle track
// it is null, which is logged under the setter's name and otherwise ignored.
bool checkEntry(const skeleton::TrackEntry* entry, const char* what) {
    if (entry) return true;
    logError("skeleton: %s on a null track entry ignored", what);
    return false;
}
}  // namespace

void SkeletonAnimation::setStartListener(TrackEntry* entry, StartListener listener) {
    if (checkEntry(entry, "setStartListener")) entry->onStart = std::move(listener);
}
void SkeletonAnimation::setEndListener(TrackEntry* entry, EndListener listener) {
    if (checkEntry(entry, "setEndListener")) entry->onEnd = std::move(listener);
}
void SkeletonAnimation::setCompleteListener(TrackEntry* entry, CompleteListener listener) {
    if (checkEntry(entry, "setCompleteListener")) entry->onComplete = std::move(listener);
}
void SkeletonAnimation::setEventListener(TrackEntry* entry, EventListener listener) {
    if (checkEntry(entry, "setEventListener")) entry->onEvent = std::move(listener);
}

void SkeletonAnimation::clearListeners() {
    skeleton::AnimationState& state = getState();
    state.onStart = nullptr;
    state.onEnd = nullptr;
    state.onComplete = nullptr;
    state.onEvent = nullptr;
    for (int t = 0; t < state.trackCount(); ++t) {
        // Follows the chain from the playing entry through the queued ones: with A playing and B
        // and C waiting, all three are cleared. An empty track starts at null and is passed over.
        for (TrackEntry* e = state.getCurrent(t); e; e = e->next()) {
            e->onStart = nullptr;
            e->onEnd = nullptr;
            e->onComplete = nullptr;
            e->onEvent = nullptr;
        }
    }
}

// --- drawing

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    drawInto(renderer.canvas(), nodeToWorld);
}

void SkeletonAnimation::drawInto(Canvas& canvas, const AffineTransform& nodeToWorld) const {
    const Color3B& c = getColor();
    // Colour (255, 0, 51) with opacity 102 gives the tint (1, 0, 0.2, 0.4).
    const Color4F tint(c.r / kByte, c.g / kByte, c.b / kByte, getOpacity() / kByte);
    skeleton::drawSkeleton(canvas, getSkeleton(), _textures, nodeToWorld, tint);
    // Drawn second so the attachments don't cover the overlay; it is passed no tint, unlike the
    // call before it.
    skeleton::drawSkeletonDebug(canvas, *_model, nodeToWorld, _debugBones, _debugSlots);
}

}  // namespace engine
