// The care steps of the home stage, as tables and one state machine driven by the mother's
// skeleton: which tools the tray holds, where each tool must be dropped on the mother, which care
// animation a hit starts, and what follows when each animation ends. The scene keeps the nodes;
// this class only decides, and asks the scene (TOV_HomeCareStage) to do the node work.
//
//   HomeCare::kTray                              the seven tools in tray order
//   HomeCare::careOf(tag)                        drop targets and hit animations of a tool
//   HomeCare::followUpOf(name)                   what the end of an animation leads to
//   TOV_HomeCareSequence(mother, stage)          not owning either
//   targetOf(tag, point)                         the drop point in the mother's space
//   hit(tag)                                     the animation a hit plays, counting two-use tools
//   onAnimationEnd(track)                        the mother's end listener
//   useCount() / resetUseCount()
//   playPrenatalMusic() / playGameMusic()        the headphones' music switch
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class SkeletonAnimation;
}

namespace HomeCare {

enum ToolTag : int {
    kPearTag = 100,
    kJuicerTag = 101,
    kHeadphonesTag = 102,
    kFanTag = 103,
    kOilBottleTag = 104,
    kFirstCupTag = 105,
    kSecondCupTag = 106,
};

constexpr int kToolCount = 7;
constexpr float kTrayY = 150;

struct TrayTool {
    int tag;
    const char* picture;
    float homeXOfWidth;  // the home spot's x as a share of the window's width; y is kTrayY
};
extern const TrayTool kTray[kToolCount];

struct BoneTarget {
    const char* bone;
    engine::Vec2 offset;
};

struct ToolCare {
    int tag;
    BoneTarget firstUse;   // while the use count is 0
    BoneTarget secondUse;  // otherwise
    const char* firstAnimation;
    const char* secondAnimation;
    bool countsUses;  // pear, headphones and oil bottle are used twice
};
// Null for the juicer (never dragged) and for unknown tags.
const ToolCare* careOf(int tag);

enum class StepKind {
    Idle,  // the idle loop, a moment later
    BuildTray,
    BringBack,  // the tool rises back into the tray (with a new picture when one is given)
    MarkDone,
    Advance,  // the tray moves on from the tool, after `delay`
    ResetUseCount,
    Play,  // an animation on a track
    PrenatalMusic,
    GameMusic,
    SlideInLateTools,  // oil bottle and fan come into the tray
    OpenOilPopup,      // with picture number `number`
};

struct Step {
    StepKind kind;
    int tag = 0;
    int track = 0;
    const char* animation = nullptr;
    bool loop = false;
    float delay = 0;
    int number = 0;
    const char* picture = nullptr;
};

struct FollowUp {
    const char* endedAnimation;
    std::vector<Step> steps;
};
// Null for animations whose end changes nothing (the idle loop, the loops, unknown names).
const FollowUp* followUpOf(const char* endedAnimation);

constexpr const char* kIdleAnimation = "home_0_normal";
constexpr const char* kSpeechAnimation = "home_1_speak";
constexpr const char* kFanDueAnimation = "home_6_fan_1";
constexpr const char* kClosingSpeech = "photo_1_speak";
constexpr const char* kBittenPear = "zbjm_xzt_pg.png";
constexpr const char* kPrenatalMusic = "taijiao.mp3";
constexpr const char* kGameMusic = "game.mp3";
constexpr float kHeadphonesAdvanceDelay = 0.4f;

}  // namespace HomeCare

// What the care sequence asks of the home stage.
class TOV_HomeCareStage {
public:
    virtual void careStartIdle() = 0;
    virtual void careBuildTray() = 0;
    virtual void careBringBack(int tag, const char* newPicture) = 0;
    virtual void careMarkDone(int tag) = 0;
    virtual void careAdvance(int tag, float delay) = 0;
    virtual void careSlideInLateTools() = 0;
    virtual void careOpenOilPopup(int pictureNumber) = 0;
    virtual bool careMusicSwitchOn() const = 0;

protected:
    ~TOV_HomeCareStage() = default;
};

class TOV_HomeCareSequence {
public:
    TOV_HomeCareSequence(engine::SkeletonAnimation* mother, TOV_HomeCareStage* stage)
        : _mother(mother), _stage(stage) {}

    // The bone of the tool's target plus its offset, in the mother's own space; false for the
    // juicer, unknown tags, or a bone the skeleton lacks.
    bool targetOf(int tag, engine::Vec2& point) const;
    // The animation a hit of the tool plays on track 0; counts the use of a two-use tool. Null
    // (and nothing counted) for tools that are not dropped on the mother.
    const char* hit(int tag);
    void onAnimationEnd(int track);

    int useCount() const { return _useCount; }
    void resetUseCount() { _useCount = 0; }

    void playPrenatalMusic() const;
    void playGameMusic() const;

private:
    void run(const HomeCare::Step& step);

    engine::SkeletonAnimation* _mother;  // not owned
    TOV_HomeCareStage* _stage;           // not owned
    int _useCount = 0;
};
