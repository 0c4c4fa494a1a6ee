/*
 * Turns a tool and a use count into a drop point and an animation, and the end of that animation
 * into a list of steps. A hit returns a name for the scene to play; when the track ends,
 * onAnimationEnd looks that name up in followUps, and run carries out the steps either here or
 * through the stage. A Play step can start the next link of a chain, so one hit may lead through
 * several animations. The use count is the only state that changes.
 */
#include "Story/TOV_HomeCareSequence.h"

#include <cstring>

#include "engine/platform/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace HomeCare {

// The order here is the order of play, since a finished tool hands over to the next entry. The
// cups share the homes of the pear and the juicer: in a window 1000 wide, pear and first cup both
// belong at x 200.
const TrayTool kTray[kToolCount] = {
    {kPearTag, "zbjm_xzt_li.png", 0.2f},        {kJuicerTag, "zbjm_xzt_zzj.png", 0.5f},
    {kFirstCupTag, "zbjm_xzt_juice.png", 0.2f}, {kSecondCupTag, "zbjm_xzt_juice.png", 0.5f},
    {kHeadphonesTag, "zbjm_xzt_ej.png", 0.8f},  {kOilBottleTag, "zbjm_xzt_jy.png", 0.3f},
    {kFanTag, "zbjm_xzt_fs.png", 0.7f},
};

namespace {

// One use count serves all tools. It still stands at 2 from the pear when the cups come, and from
// the oil bottle when the fan comes, so the tools that do not count carry the same values for both
// uses.
const ToolCare kCare[] = {
    {kPearTag, {"bone4", {40, -50}}, {"rw1_toufa_2", {-40, -50}}, "home_2_eat_1", "home_2_eat_2", true},
    {kFirstCupTag, {"bone4", {60, 20}}, {"bone4", {60, 20}}, "home_3_juice_1", "home_3_juice_1", false},
    {kSecondCupTag, {"rw1_toufa_2", {-40, 0}}, {"rw1_toufa_2", {-40, 0}}, "home_3_juice_3", "home_3_juice_3", false},
    {kHeadphonesTag, {"rw2_duzi", {40, 0}}, {"rw1_duzi", {0, 0}}, "home_4_erji_1", "home_4_erji_3", true},
    {kOilBottleTag, {"rw2_duzi", {40, 0}}, {"rw1_duzi", {0, 0}}, "home_5_you_1", "home_5_you_3", true},
    {kFanTag, {"rw1_toufa_2", {-40, 0}}, {"rw1_toufa_2", {-40, 0}}, "home_6_fan_3", "home_6_fan_3", false},
};

Step idle() { return {StepKind::Idle}; }
Step buildTray() { return {StepKind::BuildTray}; }
Step bringBack(int tag, const char* picture = nullptr) {
    Step s{StepKind::BringBack, tag};
    s.picture = picture;
    return s;
}
Step markDone(int tag) { return {StepKind::MarkDone, tag}; }
// A delay of 0 advances within the same call.
Step advance(int tag, float delay = 0) {
    Step s{StepKind::Advance, tag};
    s.delay = delay;
    return s;
}
Step resetUseCount() { return {StepKind::ResetUseCount}; }
Step play(int track, const char* animation, bool loop) {
    Step s{StepKind::Play};
    s.track = track;
    s.animation = animation;
    s.loop = loop;
    return s;
}
Step openOil(int picture) {
    Step s{StepKind::OpenOilPopup};
    s.number = picture;
    return s;
}

// Hits and the idle loop go on track 0, so an animation put on track 1 runs beside them instead of
// replacing them.
constexpr int kMainTrack = 0;
constexpr int kOverTrack = 1;
constexpr bool kLoop = true;
constexpr bool kOnce = false;

const std::vector<FollowUp>& followUps() {
    static const std::vector<FollowUp> table = {
        {"home_1_speak", {idle(), buildTray()}},
        {"home_2_eat_1", {idle(), bringBack(kPearTag, kBittenPear)}},
        {"home_2_eat_2", {idle(), markDone(kPearTag), advance(kPearTag)}},
        {"home_3_juice_1", {play(kOverTrack, "home_3_juice_2", kLoop), markDone(kFirstCupTag), advance(kFirstCupTag)}},
        {"home_3_juice_3", {play(kOverTrack, "home_3_juice_5", kOnce)}},
        {"home_3_juice_5", {idle(), markDone(kSecondCupTag), advance(kSecondCupTag), resetUseCount()}},
        {"home_4_erji_1", {play(kOverTrack, "home_4_erji_2", kLoop), bringBack(kHeadphonesTag)}},
        {"home_4_erji_3", {play(kOverTrack, "home_4_erji_4", kOnce), {StepKind::PrenatalMusic}}},
        {"home_4_erji_4", {play(kMainTrack, "home_4_erji_5", kOnce), {StepKind::GameMusic}}},
        {"home_4_erji_5",
         {idle(),
          markDone(kHeadphonesTag),
          advance(kHeadphonesTag, kHeadphonesAdvanceDelay),
          resetUseCount(),
          {StepKind::SlideInLateTools}}},
        {"home_5_you_1", {openOil(1)}},
        {"home_5_you_3", {openOil(2)}},
        {"home_6_fan_1", {play(kOverTrack, "home_6_fan_2", kLoop)}},
        {"home_6_fan_3", {play(kOverTrack, "home_6_fan_4", kOnce)}},
        {"home_6_fan_4", {play(kMainTrack, "home_6_fan_5", kOnce)}},
        {"home_6_fan_5", {play(kOverTrack, kClosingSpeech, kOnce)}},
        {kClosingSpeech, {markDone(kFanTag), advance(kFanTag)}},
    };
    return table;
}

}  // namespace

const ToolCare* careOf(int tag) {
    for (const ToolCare& c : kCare)
        if (c.tag == tag) return &c;
    return nullptr;
}

const FollowUp* followUpOf(const char* endedAnimation) {
    // strcmp must not be given a null pointer.
    if (!endedAnimation) return nullptr;
    for (const FollowUp& f : followUps())
        if (std::strcmp(f.endedAnimation, endedAnimation) == 0) return &f;
    return nullptr;
}

}  // namespace HomeCare

bool TOV_HomeCareSequence::targetOf(int tag, engine::Vec2& point) const {
    const HomeCare::ToolCare* care = HomeCare::careOf(tag);
    if (!care || !_mother) return false;
    // After one pear hit the count is 1, so the drop point moves from bone4 with (40, -50) to
    // rw1_toufa_2 with (-40, -50).
    const HomeCare::BoneTarget& target = _useCount == 0 ? care->firstUse : care->secondUse;
    const engine::skeleton::Bone* bone = _mother->findBone(target.bone);
    if (!bone) return false;
    point = engine::Vec2(bone->worldX, bone->worldY) + target.offset;
    return true;
}

const char* TOV_HomeCareSequence::hit(int tag) {
    const HomeCare::ToolCare* care = HomeCare::careOf(tag);
    if (!care) return nullptr;
    // Chosen before the count rises: the pear's first hit sees 0 and gives home_2_eat_1, the
    // second sees 1 and gives home_2_eat_2.
    const char* animation = _useCount == 0 ? care->firstAnimation : care->secondAnimation;
    if (care->countsUses) ++_useCount;
    return animation;
}

void TOV_HomeCareSequence::onAnimationEnd(int track) {
    if (!_mother || !_stage) return;
    engine::skeleton::TrackEntry* ended = _mother->getCurrent(track);
    if (!ended) return;
    // The name comes from the entry current on the track, so this must run while the ended
    // animation is still there. The result points into the static table and stays valid when a
    // Play step replaces that entry.
    const HomeCare::FollowUp* followUp = HomeCare::followUpOf(ended->animationName().c_str());
    if (!followUp) return;
    for (const HomeCare::Step& step : followUp->steps) run(step);
}

// Relies on onAnimationEnd having checked both pointers.
void TOV_HomeCareSequence::run(const HomeCare::Step& step) {
    using HomeCare::StepKind;
    switch (step.kind) {
        case StepKind::Idle: _stage->careStartIdle(); break;
        case StepKind::BuildTray: _stage->careBuildTray(); break;
        case StepKind::BringBack: _stage->careBringBack(step.tag, step.picture); break;
        case StepKind::MarkDone: _stage->careMarkDone(step.tag); break;
        case StepKind::Advance: _stage->careAdvance(step.tag, step.delay); break;
        case StepKind::ResetUseCount: _useCount = 0; break;
        case StepKind::Play: _mother->setAnimation(step.track, step.animation, step.loop); break;
        case StepKind::PrenatalMusic: playPrenatalMusic(); break;
        case StepKind::GameMusic: playGameMusic(); break;
        case StepKind::SlideInLateTools: _stage->careSlideInLateTools(); break;
        case StepKind::OpenOilPopup: _stage->careOpenOilPopup(step.number); break;
    }
}

// The prenatal music plays whatever the switch says: it is part of the care step.
void TOV_HomeCareSequence::playPrenatalMusic() const {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (_stage && _stage->careMusicSwitchOn()) audio.stopBackgroundMusic();
    audio.preloadBackgroundMusic(HomeCare::kPrenatalMusic);
    audio.playBackgroundMusic(HomeCare::kPrenatalMusic, true);
}

void TOV_HomeCareSequence::playGameMusic() const {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    // Stopped before the switch is asked, so the prenatal loop ends even when music is switched
    // off.
    audio.stopBackgroundMusic();
    if (!_stage || !_stage->careMusicSwitchOn()) return;
    audio.preloadBackgroundMusic(HomeCare::kGameMusic);
    audio.playBackgroundMusic(HomeCare::kGameMusic, true);
}
