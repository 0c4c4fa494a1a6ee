// Writes the Linux host's built-in demo: plays the game through the harness as a child would,
// looking at the screens' own nodes to know where to tap, and records every command it gives as a
// line of the host's script. The host replays the same commands frame for frame, so the demo's
// points and waits come from the game itself rather than from hand-measured numbers.
//
//   demo-maker OUT.script [SHOTS_DIR]   writes the script (and the screenshots when a folder is
//                                       given)
//   demo-maker --check FILE.script      exit 1 when FILE differs from what would be written
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/KLTouchableSprite.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/Stages/PEX_NewBornSceneProbe.h"
#include "Classes/Stages/TOV_AmbulanceSceneProbe.h"
#include "Classes/Stages/TOV_BabyClinicSceneProbe.h"
#include "Classes/Stages/TOV_DialNumberLayerProbe.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "Classes/Stages/TOV_PregnentAccidentsSceneProbe.h"
#include "Classes/Story/StoryProbes.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/Plate.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "MiniGames/Jump/JumpRules.h"
#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/BabyClinicTables.h"
#include "Stages/PEX_NewBornScene.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Stages/TOV_PregnentAccidentsScene.h"
#include "Stages/TOV_PromptSp.h"
#include "Story/DressingRoomTables.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_DressingRoomScene.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_HomeCareSequence.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "engine/core/Touch.h"
#include "engine/platform/AppFactory.h"
#include "engine/platform/Application.h"
#include "engine/scene/Menu.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Harness.h"
#include "support/NodeCentre.h"

using engine::Vec2;
using namespace HomeCare;

namespace {

constexpr float kWidth = 640, kHeight = 960;

// The harness with a record of what was done to it, in the host's script language.
class Recorder {
public:
    Recorder(Harness& h, std::string shots) : _h(h), _shots(std::move(shots)) {}

    void say(const std::string& comment) {
        flush();
        _out << "# " << comment << "\n";
    }
    void wait(int frames) {
        if (frames <= 0) return;
        _h.step(frames);
        _waiting += frames;
    }
    // Steps a frame at a time until the test holds, at most `most` frames; false when it never did.
    bool waitFor(const std::function<bool()>& test, int most) {
        for (int i = 0; i < most; ++i) {
            if (test()) return true;
            wait(1);
        }
        return test();
    }
    bool tap(Vec2 p) {
        if (!inside(p)) return false;
        p = rounded(p);
        flush();
        _out << "tap " << n(p.x) << " " << n(p.y) << "\n";
        _h.tapAt(p);
        return true;
    }
    bool tapNode(const engine::Node* node) {
        if (!node || !node->isRunning()) return fail("a node to tap is not on screen");
        return tap(worldCentre(node));
    }
    bool drag(Vec2 from, Vec2 to, int frames) {
        if (!inside(from) || !inside(to)) return false;
        from = rounded(from);
        to = rounded(to);
        flush();
        _out << "drag " << n(from.x) << " " << n(from.y) << " " << n(to.x) << " " << n(to.y) << " " << frames << "\n";
        _h.drag(from, to, frames);
        return true;
    }
    // A drag whose end is known only once the finger is down (a stage places its target when a
    // tool is grabbed): the same touches the host's drag gives, written as one drag line.
    bool dragOnto(Vec2 from, const std::function<Vec2()>& target, int frames = 8) {
        if (!inside(from)) return false;
        from = rounded(from);
        touch(from, engine::TouchPhase::Began);
        Vec2 to = rounded(target());
        if (!inside(to)) to = from;
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            touch(i == frames ? to : from + (to - from) * t, engine::TouchPhase::Moved);
        }
        touch(to, engine::TouchPhase::Ended);
        flush();
        _out << "drag " << n(from.x) << " " << n(from.y) << " " << n(to.x) << " " << n(to.y) << " " << frames << "\n";
        return true;
    }
    void tilt(double x, double y, double z) {
        x = std::round(x * 100) / 100;
        flush();
        _out << "tilt " << x << " " << y << " " << z << "\n";
        _h.tilt(x, y, z);
    }
    void videoCompleted() {
        flush();
        _out << "video-completed\n";
        _h.videoCompleted();
    }
    void shot(const std::string& name) {
        flush();
        _out << "shot " << name << "\n";
        _shotNames.push_back(name);
        if (!_shots.empty()) _h.screenshot(_shots + "/" + name + ".png");
    }
    bool fail(const std::string& why) {
        std::fprintf(stderr, "demo-maker: %s (frame %llu)\n", why.c_str(), static_cast<unsigned long long>(_h.frames()));
        _failed = true;
        return false;
    }
    bool failed() const { return _failed; }
    std::string script() {
        flush();
        return _out.str();
    }
    const std::vector<std::string>& shots() const { return _shotNames; }

private:
    void touch(const Vec2& p, engine::TouchPhase phase) {
        _h.host().queueTouch(engine::HostScriptRunner::kTouchId, _h.host().toViewPixels(p), phase);
        _h.step();
    }
    static Vec2 rounded(Vec2 p) { return Vec2(std::round(p.x), std::round(p.y)); }
    static long n(float v) { return static_cast<long>(v); }
    bool inside(const Vec2& p) {
        if (p.x >= 0 && p.y >= 0 && p.x <= kWidth && p.y <= kHeight) return true;
        return fail("a point outside the window: " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    void flush() {
        if (_waiting) _out << "wait " << _waiting << "\n";
        _waiting = 0;
    }

    Harness& _h;
    std::string _shots;
    std::ostringstream _out;
    int _waiting = 0;
    bool _failed = false;
    std::vector<std::string> _shotNames;
};

class Demo {
public:
    Demo(Harness& h, Recorder& r) : h(h), r(r) {}

    template <class T>
    T* on() const {
        return findLayer<T>(h.runningScene());
    }

    bool run() {
        r.say("The start screen, once the portal badge has grown in.");
        r.wait(150);
        r.shot("start");
        auto* start = on<TOV_StartScene>();
        if (!start) return r.fail("no start screen");
        r.say("The mini-games button opens the hub.");
        r.tapNode(probe(start).getMiniGameItem());
        r.wait(30);
        r.shot("hub");
        static const char* const kNames[] = {"",        "ladder",      "bird",  "jump",    "bricks",
                                             "fishing", "odd-picture", "cards", "sorting", "whack"};
        for (int id = kMiniGameFirstId; id <= kMiniGameLastId; ++id) {
            if (!playFromHub(id, kNames[id])) return false;
        }
        r.say("The hub's close button brings the start screen back.");
        auto* hub = on<MiniGameMainPage>();
        if (!hub) return r.fail("not back on the hub");
        r.tapNode(hub->getCloseItem());
        r.wait(46);
        if (r.failed()) return false;

        r.say("Play: the stage map.");
        r.tapNode(probe(on<TOV_StartScene>()).getPlayItem());
        r.wait(30);
        r.shot("map");
        if (!stage1() || !stage2() || !stage3() || !stage4() || !stage5() || !stage6()) return false;
        return !r.failed();
    }

private:
    static constexpr int kPatience = 20 * 60;

    Vec2 centre(const engine::Node* n) const { return worldCentre(n); }

    // The stage's intro card from the map, and its start button once it shows.
    bool enterStage(int stage, const std::string& name) {
        auto* map = on<TOV_HallScene>();
        if (!map) return r.fail("no stage map before stage " + std::to_string(stage));
        r.say("Stage " + std::to_string(stage) + ": its button on the map, the intro card and its start button.");
        r.tapNode(probe(map).getStageItem(stage));
        auto* card = on<TOV_SelectLevelTipLayer>();
        if (!card) return r.fail("no intro card for stage " + std::to_string(stage));
        r.waitFor([&] { return probe(card).getStartItem()->isVisible() && probe(card).getStartItem()->isRunning(); },
                  kPatience);
        r.wait(40);
        r.shot(name + "-card");
        r.tapNode(probe(card).getStartItem());
        return !r.failed();
    }

    // The balloons, the display screen and its done button back to the map.
    bool finishStage(const std::string& name) {
        r.waitFor([&] { return findLayer<UI_CheerfulBalloon>(h.runningScene()) != nullptr || on<TOV_DisplayScene>(); },
                  kPatience);
        if (findLayer<UI_CheerfulBalloon>(h.runningScene())) {
            r.wait(40);
            r.shot(name + "-balloons");
        }
        if (!r.waitFor([&] { return on<TOV_DisplayScene>() != nullptr; }, kPatience))
            return r.fail("no display screen after " + name);
        r.wait(60);
        r.shot(name + "-display");
        r.tapNode(on<TOV_DisplayScene>()->getDoneItem());
        if (!r.waitFor([&] { return on<TOV_HallScene>() != nullptr; }, kPatience))
            return r.fail("no map after " + name);
        r.wait(30);
        r.shot(name + "-map");
        return !r.failed();
    }

    TOV_HomeScene* home() const { return on<TOV_HomeScene>(); }
    bool toolReady(int tag) const {
        KLTouchableSprite* t = home() ? probe(home()).getTool(tag) : nullptr;
        return t && t->isVisible() && t->isTouchEnabled() && !probe(home()).isBusy() &&
               t->getNumberOfRunningActions() <= 1;
    }
    Vec2 homeArrow() const {
        return probe(home()).getMother()->convertToWorldSpace(probe(home()).getPromptArrow()->getPosition());
    }
    bool careFor(int tag) {
        if (!r.waitFor([&] { return toolReady(tag); }, kPatience))
            return r.fail("tool " + std::to_string(tag) + " never ready");
        r.dragOnto(centre(probe(home()).getTool(tag)), [&] { return homeArrow(); });
        return !r.failed();
    }

    bool stage1() {
        if (!enterStage(1, "stage1")) return false;
        if (!r.waitFor([&] { return home() != nullptr; }, 3 * 60)) return r.fail("no home");
        r.wait(60);
        r.shot("stage1-title");
        r.say("A tap skips the title card; the pear goes to the mother twice.");
        r.tap(Vec2(320, 480));
        careFor(kPearTag);
        careFor(kPearTag);
        r.waitFor([&] { return probe(home()).getFinger() != nullptr; }, kPatience);
        r.waitFor([&] { return !probe(home()).isBusy(); }, kPatience);
        r.shot("stage1");
        r.say("The juicer's pop-up: fruit, lid, start, then the jar poured twice.");
        r.tapNode(probe(home()).getTool(kJuicerTag));
        auto* juice = findLayer<TOV_MakeOrageLayer>(probe(home()).getPopupLayer());
        if (!juice) return r.fail("no juice pop-up");
        r.wait(30);
        r.shot("stage1-juice");
        auto marker = [&] {
            return probe(juice).getPanel()->convertToWorldSpace(probe(juice).getTargetMarker()->getPosition());
        };
        r.dragOnto(centre(probe(juice).getFruit()), marker);
        r.waitFor([&] { return probe(juice).getLid()->isTouchEnabled(); }, kPatience);
        r.dragOnto(centre(probe(juice).getLid()), marker);
        r.waitFor([&] { return probe(juice).getStartItem()->isEnabled(); }, kPatience);
        r.tapNode(probe(juice).getStartItem());
        r.waitFor([&] { return probe(juice).getPourTarget() == 1 && probe(juice).getJar()->isTouchEnabled(); },
                  kPatience);
        r.dragOnto(centre(probe(juice).getJar()), marker);
        r.waitFor(
            [&] {
                return probe(juice).getPourTarget() == 2 && probe(juice).getJar()->isTouchEnabled() &&
                       probe(juice).getJar()->getNumberOfRunningActions() == 0;
            },
            kPatience);
        r.dragOnto(centre(probe(juice).getJar()), marker);
        if (!r.waitFor([&] { return findLayer<TOV_MakeOrageLayer>(probe(home()).getPopupLayer()) == nullptr; }, kPatience))
            return r.fail("the juice pop-up stayed");
        r.say("The two cups, then the headphones twice (the prenatal music plays).");
        careFor(kFirstCupTag);
        careFor(kSecondCupTag);
        careFor(kHeadphonesTag);
        careFor(kHeadphonesTag);
        r.say("The oil, twice: the bottle onto the mother, poured in its pop-up, then rubbed in.");
        for (int picture = 1; picture <= 2; ++picture) {
            careFor(kOilBottleTag);
            if (!r.waitFor([&] { return findLayer<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()) != nullptr; },
                           kPatience))
                return r.fail("no oil pop-up");
            auto* oil = findLayer<TOV_GanLanYouLayer>(probe(home()).getPopupLayer());
            r.waitFor([&] { return probe(oil).getOilBottle()->isTouchEnabled(); }, kPatience);
            if (picture == 1) r.shot("stage1-oil");
            r.dragOnto(centre(probe(oil).getOilBottle()), [&] {
                return probe(oil).getFrame()->convertToWorldSpace(probe(oil).getPourTarget()->getPosition());
            });
            r.waitFor([&] { return probe(oil).isRubbingEnabled(); }, kPatience);
            const Vec2 c = centre(probe(oil).getOilSheen());
            for (int i = 0; i < 60 && findLayer<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()) == oil &&
                            probe(oil).isRubbingEnabled();
                 ++i)
                r.drag(c + Vec2(-40, 0), c + Vec2(40, 0), 7);
            if (!r.waitFor([&] { return findLayer<TOV_GanLanYouLayer>(probe(home()).getPopupLayer()) == nullptr; },
                           kPatience))
                return r.fail("the oil pop-up stayed");
        }
        r.waitFor([&] { return probe(home()).isToolDone(kOilBottleTag) && !probe(home()).isBusy(); }, kPatience);
        r.say("The fan is locked: a tap asks for a video, its completion unlocks it.");
        r.tapNode(probe(home()).getTool(kFanTag));
        r.videoCompleted();
        r.wait(2);
        careFor(kFanTag);
        return finishStage("stage1");
    }

    TOV_DressingRoomScene* room() const { return on<TOV_DressingRoomScene>(); }
    Vec2 arrowOn(int category, int side) const {
        engine::SkeletonAnimation* figures = probe(room()).getFigures();
        const DressingRoom::ArrowPlaces& places = DressingRoom::kArrowPlaces[category];
        const DressingRoom::ArrowPlace& place = side == DressingRoom::kLeftFigure ? places.left : places.right;
        engine::skeleton::Bone* bone = figures->findBone(place.bone);
        return figures->convertToWorldSpace(Vec2(bone->worldX, bone->worldY) + place.offset);
    }
    bool dress(int category, size_t item, int side) {
        r.tapNode(probe(room()).getCategoryButton(category));
        r.wait(30);
        if (probe(room()).getItems(category).size() <= item) return r.fail("no piece to wear");
        KLTouchableSprite* piece = probe(room()).getItems(category)[item];
        r.dragOnto(centre(piece), [&] { return arrowOn(category, side); });
        r.wait(100);
        return !r.failed();
    }

    bool stage2() {
        if (!enterStage(2, "stage2")) return false;
        r.say("The mother walks in, and the dressing room fades in.");
        r.wait(40);
        r.shot("stage2-walk-in");
        if (!r.waitFor([&] { return room() != nullptr; }, 5 * 60)) return r.fail("no dressing room");
        r.wait(30);
        r.shot("stage2-room");
        r.say("Each category's first piece onto a figure's arrow.");
        dress(DressingRoom::kDress, 0, DressingRoom::kLeftFigure);
        dress(DressingRoom::kTop, 0, DressingRoom::kRightFigure);
        dress(DressingRoom::kTrousers, 0, DressingRoom::kRightFigure);
        dress(DressingRoom::kShoes, 0, DressingRoom::kLeftFigure);
        r.shot("stage2-dressed");
        r.say("The third shoes wait for a video: a tap asks for it, its completion opens them.");
        r.tapNode(probe(room()).getItems(DressingRoom::kShoes).at(2));
        r.videoCompleted();
        r.wait(3);
        KLTouchableSprite* shoes = probe(room()).getItems(DressingRoom::kShoes).at(2);
        r.dragOnto(centre(shoes), [&] { return arrowOn(DressingRoom::kShoes, DressingRoom::kRightFigure); });
        r.wait(100);
        r.say("Done: the lights, the camera and the balloons.");
        r.tapNode(probe(room()).getDoneItem());
        r.wait(140);
        r.shot("stage2-photo");
        return finishStage("stage2");
    }

    // A closed gate: its board, Play, the challenge won through the game's intro, play, game-over
    // panel and result, back on the stage, where the lock opens and the doctor talks until a tap.
    bool openGate(const std::string& name) {
        TOV_GoToMiniGameTipLayerProbe gate = findLayer<TOV_GoToMiniGameTipLayer>(h.runningScene());
        if (!gate) return r.fail("no gate on " + name);
        r.say("The gate is closed: its board, and Play for the challenge.");
        if (!r.waitFor([&] { return gate->isBoardShown(); }, kPatience)) return r.fail("no gate board on " + name);
        r.wait(20);
        r.shot(name + "-gate");
        r.tapNode(gate->getPlayItem());
        if (!r.waitFor([&] { return on<MiniGameReminder>() != nullptr; }, 2 * 60))
            return r.fail("no challenge for " + name);
        r.wait(30);
        r.shot(name + "-challenge");
        const int id = globle_GameId;
        const int goal = targetScore;
        r.tapNode(on<MiniGameReminder>()->getStartItem());
        r.wait(31);
        r.say("The challenge: game " + std::to_string(id) + ", " + std::to_string(goal) + " points to reach.");
        play(id, name + "-challenge", goal);
        if (!r.waitFor([&] { return on<MiniGameGameOver>() != nullptr; }, 60 * 180))
            return r.fail("the challenge did not end");
        r.wait(30);
        r.tapNode(on<MiniGameGameOver>()->getOkItem());
        r.wait(40);
        auto* result = on<MiniGameResultLayer>();
        if (!result) return r.fail("no challenge result on " + name);
        if (!result->isSuccess()) return r.fail("the challenge of " + name + " was lost");
        r.shot(name + "-challenge-won");
        r.tapNode(result->getDoneItem());
        r.say("Back on the stage: the lock opens and the doctor talks; a tap sends her off.");
        if (!r.waitFor([&] { return findLayer<TOV_WelcomePeopleTalk>(h.runningScene()) != nullptr; }, kPatience))
            return r.fail("no doctor on " + name);
        r.wait(60);
        r.shot(name + "-doctor");
        r.tap(Vec2(320, 480));
        if (!r.waitFor([&] { return findLayer<TOV_WelcomePeopleTalk>(h.runningScene()) == nullptr; }, kPatience))
            return r.fail("the doctor stayed on " + name);
        return !r.failed();
    }

    using Street = TOV_PregnentAccidentsScene;
    TOV_PregnentAccidentsSceneProbe street() const { return findLayer<Street>(h.runningScene()); }
    bool streetReady(int index) const {
        KLTouchableSprite* t = street() ? street()->getTool(index) : nullptr;
        return t && t->isVisible() && t->isTouchEnabled() && !street()->isBusy();
    }
    // The tool is taken where it can be grabbed and its centre brought onto the mark.
    bool bringToMark(int index) {
        if (!r.waitFor([&] { return streetReady(index); }, kPatience)) return r.fail("street tool never ready");
        KLTouchableSprite* tool = street()->getTool(index);
        const Vec2 from = tool->getTag() == Street::kTissueTag ? tool->convertToWorldSpace(Vec2::ZERO) : centre(tool);
        r.dragOnto(from, [&] {
            const Vec2 mark = street()->getHolder()->convertToWorldSpace(street()->getArrow()->getPosition());
            return from + (mark - centre(tool));
        });
        return !r.failed();
    }

    bool stage3() {
        if (!enterStage(3, "stage3")) return false;
        if (!r.waitFor([&] { return street() != nullptr; }, 3 * 60)) return r.fail("no street");
        if (!openGate("stage3")) return false;
        r.say("The mother has fallen: the tissue twice, then the phone.");
        r.waitFor([&] { return streetReady(Street::kTissueIndex); }, kPatience);
        r.shot("stage3");
        bringToMark(Street::kTissueIndex);
        bringToMark(Street::kTissueIndex);
        bringToMark(Street::kPhoneIndex);
        TOV_DialNumberLayerProbe pad = nullptr;
        if (!r.waitFor([&] { return (pad = findLayer<TOV_DialNumberLayer>(street()->getPopUpLayer())) != nullptr; },
                       kPatience))
            return r.fail("no dial pad");
        r.waitFor([&] { return pad->getStep() == TOV_DialNumberLayer::kStepNine; }, kPatience);
        r.shot("stage3-dial-pad");
        r.say("Nine, one, one and the call key.");
        r.tapNode(pad->getNineKey());
        r.tapNode(pad->getOneKey());
        r.tapNode(pad->getOneKey());
        r.tapNode(pad->getCallKey());
        if (!r.waitFor([&] { return street()->getCar() != nullptr; }, kPatience)) return r.fail("no ambulance");
        r.wait(120);
        r.shot("stage3-ambulance");
        if (!r.waitFor([&] { return street()->getDoneItem()->isVisible(); }, kPatience))
            return r.fail("no done on stage 3");
        r.shot("stage3-road");
        r.tapNode(street()->getDoneItem());
        return finishStage("stage3");
    }

    using Ambulance = TOV_AmbulanceScene;
    TOV_AmbulanceSceneProbe ambulance() const { return findLayer<Ambulance>(h.runningScene()); }
    static Vec2 boxCentreInWorld(const engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        return n->getParent()->convertToWorldSpace(
            Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    // The tool grabbed at its centre and moved so that its position lands on the target.
    bool dropOnto(const engine::Node* tool, const std::function<const engine::Node*()>& target) {
        const Vec2 from = centre(tool);
        r.dragOnto(
            from,
            [&] {
                const engine::Node* t = target();
                if (!t) return from;
                return from + (boxCentreInWorld(t) - tool->getParent()->convertToWorldSpace(tool->getPosition()));
            },
            6);
        return !r.failed();
    }
    bool ambulanceDue(int tag) const {
        KLTouchableSprite* t = ambulance()->getTool(tag);
        return t && t->isVisible() && t->isTouchEnabled() && !ambulance()->isBusy() && !ambulance()->isPopUpOpen();
    }
    bool drop(int tag) {
        if (!r.waitFor([&] { return ambulanceDue(tag); }, kPatience)) return r.fail("ambulance tool never due");
        return dropOnto(ambulance()->getTool(tag), [&] { return ambulance()->getTargetArrow(); });
    }
    bool ambulanceCare(int tag) {
        drop(tag);
        drop(tag);
        if (tag == Ambulance::kDripTag) {
            r.waitFor([&] { return ambulance()->isPopUpOpen(); }, kPatience);
            r.wait(20);
            r.shot("stage4-drip");
            for (int popUpTag : {Ambulance::kSwabTag, Ambulance::kNeedleTag, Ambulance::kTapeTag}) {
                if (!r.waitFor(
                        [&] {
                            KLTouchableSprite* t = ambulance()->getPopUpTool(popUpTag);
                            return ambulance()->isPopUpOpen() && t && t->isTouchEnabled() && !ambulance()->isPopUpBusy();
                        },
                        kPatience))
                    return r.fail("drip tool never due");
                dropOnto(ambulance()->getPopUpTool(popUpTag), [&] { return ambulance()->getPopUpArrow(); });
            }
            r.waitFor([&] { return !ambulance()->isPopUpOpen(); }, kPatience);
        }
        if (!r.waitFor([&] { return ambulance()->isToolDone(tag) && !ambulance()->isBusy(); }, kPatience))
            return r.fail("ambulance tool not done");
        return !r.failed();
    }

    bool stage4() {
        if (!enterStage(4, "stage4")) return false;
        if (!r.waitFor([&] { return ambulance() != nullptr; }, 3 * 60)) return r.fail("no ambulance stage");
        if (!openGate("stage4")) return false;
        r.say("A tap on the road takes the mother inside the ambulance.");
        r.tap(Vec2(320, 300));
        if (!r.waitFor([&] { return ambulance()->isInside(); }, 3 * 60)) return r.fail("not inside the ambulance");
        r.wait(30);
        r.shot("stage4");
        r.say("The respirator, the drip with its pop-up, the monitor and the thermometer, each twice.");
        ambulanceCare(Ambulance::kRespiratorTag);
        ambulanceCare(Ambulance::kDripTag);
        ambulanceCare(Ambulance::kMonitorTag);
        drop(Ambulance::kThermometerTag);
        drop(Ambulance::kThermometerTag);
        if (r.waitFor([&] { return ambulance()->getThermometerBoard() != nullptr; }, kPatience)) {
            r.wait(20);
            r.shot("stage4-thermometer");
        }
        r.waitFor([&] { return ambulance()->getThermometerBoard() == nullptr; }, kPatience);
        r.waitFor([&] { return ambulance()->isToolDone(Ambulance::kThermometerTag) && !ambulance()->isBusy(); },
                  kPatience);
        r.say("The cloth is locked: a tap asks for a video, its completion unlocks it.");
        r.tapNode(ambulance()->getTool(Ambulance::kClothTag));
        r.videoCompleted();
        r.wait(2);
        ambulanceCare(Ambulance::kClothTag);
        if (!r.waitFor([&] { return ambulance()->getDoneItem()->isVisible(); }, kPatience))
            return r.fail("no done on stage 4");
        r.tapNode(ambulance()->getDoneItem());
        return finishStage("stage4");
    }

    using Birth = PEX_NewBornScene;
    using BirthTool = PEX_NewBornScene::Tool;
    PEX_NewBornSceneProbe birth() const { return findLayer<Birth>(h.runningScene()); }
    bool birthDue(int tool) const {
        KLTouchableSprite* t = birth()->getTool(tool);
        return t->isTouchEnabled() && t->getPosition().distance(birth()->getHomeSpot(tool)) < 0.5f;
    }
    static Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // The tool picked up, then carried to the prompt in the slot, which the pick-up shows.
    bool careWith(int tool, int slot) {
        if (!r.waitFor([&] { return birthDue(tool); }, kPatience)) return r.fail("birth tool never due");
        KLTouchableSprite* t = birth()->getTool(tool);
        const Vec2 from = centre(t);
        r.dragOnto(from, [&] {
            TOV_PromptSp* prompt = birth()->getPrompt(slot);
            if (!prompt) return from;
            const engine::Rect box = prompt->getBoundingBox();
            return from + (prompt->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())) - worldOf(t));
        });
        return !r.failed();
    }
    bool cutTheCord() {
        if (!r.waitFor([&] { return birth()->getTapPrompt() != nullptr; }, kPatience)) return r.fail("no cut prompt");
        r.tapNode(birth()->getTool(BirthTool::kScissors));
        return !r.failed();
    }

    bool stage5() {
        if (!enterStage(5, "stage5")) return false;
        if (!r.waitFor([&] { return birth() != nullptr; }, 3 * 60)) return r.fail("no birth stage");
        r.wait(1);
        if (!openGate("stage5")) return false;
        r.shot("stage5");
        r.say("The mask and the cloth, each on both slots.");
        careWith(BirthTool::kMask, 0);
        careWith(BirthTool::kMask, 1);
        careWith(BirthTool::kCloth, 0);
        careWith(BirthTool::kCloth, 1);
        if (!r.waitFor([&] { return birth()->getBabiesNode() && birthDue(BirthTool::kClampA); }, 5 * 60))
            return r.fail("no babies");
        r.wait(30);
        r.shot("stage5-babies");
        r.say("For each baby: the two clamps, the scissors and the cut.");
        for (int baby = 0; baby < 2; ++baby) {
            if (!r.waitFor([&] { return birth()->getCurrentBaby() == baby; }, kPatience)) return r.fail("no next baby");
            careWith(BirthTool::kClampA, 0);
            careWith(BirthTool::kClampB, 2);
            careWith(BirthTool::kScissors, 1);
            cutTheCord();
        }
        careWith(BirthTool::kGauzeA, 1);
        careWith(BirthTool::kGauzeB, 2);
        if (!r.waitFor([&] { return birth()->getStepFlag(6); }, kPatience))
            return r.fail("the gauze left the step open");
        r.say("Towel A is locked: a tap asks for a video, its completion opens it.");
        r.tapNode(birth()->getTool(BirthTool::kTowelA));
        r.videoCompleted();
        r.wait(2);
        careWith(BirthTool::kTowelA, 1);
        careWith(BirthTool::kTowelB, 2);
        return finishStage("stage5");
    }

    TOV_BabyClinicSceneProbe clinic() const { return findLayer<TOV_BabyClinicScene>(h.runningScene()); }
    bool clinicReady(int i) const {
        KLTouchableSprite* t = clinic()->getTool(i);
        return t->isVisible() && t->isTouchEnabled() && !clinic()->isBusy() && t->getNumberOfRunningActions() <= 1;
    }
    // The tool's grip (the thermometer's tip, any other tool's centre) onto the prompt over the twin.
    bool useOn(int i, int twin, bool whenReady = true) {
        if (whenReady && !r.waitFor([&] { return clinicReady(i); }, kPatience))
            return r.fail("clinic tool " + std::to_string(i) + " never ready");
        KLTouchableSprite* t = clinic()->getTool(i);
        const engine::Size s = t->getContentSize();
        const Vec2 grip = i == BabyClinic::kThermometer ? Vec2(18, 68) : Vec2(s.width / 2, s.height / 2);
        const Vec2 from = centre(t);
        const Vec2 prompt = clinic()->getFront(twin)->convertToWorldSpace(BabyClinic::kPromptPoints[i]);
        r.drag(from, from + prompt - t->convertToWorldSpace(grip), 8);
        return !r.failed();
    }

    bool stage6() {
        if (!enterStage(6, "stage6")) return false;
        if (!r.waitFor([&] { return clinic() != nullptr; }, 3 * 60)) return r.fail("no clinic");
        r.wait(2);
        if (!openGate("stage6")) return false;
        r.shot("stage6");
        r.say("The thermometer, the tape, the scale and the bottle, each on both twins.");
        const int firstTwin[4] = {BabyClinic::kBoy, BabyClinic::kGirl, BabyClinic::kBoy, BabyClinic::kGirl};
        for (int i : {BabyClinic::kThermometer, BabyClinic::kTape, BabyClinic::kScale, BabyClinic::kBottle}) {
            useOn(i, firstTwin[i]);
            if (i == BabyClinic::kScale) {
                // The picture once the scale is under the twin and its count is running.
                r.waitFor([&] { return clinic()->getWeightLabel() != nullptr; }, kPatience);
                r.wait(20);
                r.shot("stage6-scale");
            }
            useOn(i, firstTwin[i] == BabyClinic::kBoy ? BabyClinic::kGirl : BabyClinic::kBoy);
        }
        r.say("The towels are locked: a tap asks for a video, its completion opens them; both twins wrapped.");
        KLTouchableSprite* towel1 = clinic()->getTool(BabyClinic::kTowel1);
        r.waitFor([&] { return towel1->getPosition().distance(clinic()->getHomeSpot(BabyClinic::kTowel1)) < 0.5f; },
                  kPatience);
        r.tapNode(towel1);
        r.videoCompleted();
        r.wait(3);
        useOn(BabyClinic::kTowel1, BabyClinic::kBoy);
        KLTouchableSprite* towel2 = clinic()->getTool(BabyClinic::kTowel2);
        r.waitFor([&] { return towel2->isVisible() && towel2->getNumberOfRunningActions() == 0; }, kPatience);
        useOn(BabyClinic::kTowel2, BabyClinic::kGirl, false);
        r.waitFor([&] { return !clinic()->isWrapPhase(); }, kPatience);
        r.shot("stage6-wrapped");
        for (int i : {BabyClinic::kTowel2, BabyClinic::kTowel1}) {
            const Vec2 from = centre(clinic()->getTool(i));
            r.drag(from, from + Vec2(0, 120), 8);
        }
        return finishStage("stage6");
    }

    // A game from its cell: the intro, its start button, the count-down, a real play, the
    // game-over panel's OK, the result and its done button back to the hub.
    bool playFromHub(int id, const std::string& name) {
        auto* grid = on<MiniGameScrollView>();
        if (!grid) return r.fail("no hub grid");
        engine::Node* cell = grid->getMenu()->getChildByTag(id);
        if (!cell) return r.fail("no cell for game " + name);
        r.say("The " + name + " game's cell.");
        // A cell under the top bar or below the window is scrolled to the middle first.
        for (int tries = 0; tries < 6 && (worldCentre(cell).y < 80 || worldCentre(cell).y > 830); ++tries) {
            const float before = worldCentre(cell).y;
            const float up = before < 80 ? 300.0f : -300.0f;
            r.drag(Vec2(320, 480 - up / 2), Vec2(320, 480 + up / 2), 10);
            r.wait(40);
            if (worldCentre(cell).y == before) return r.fail("the hub does not scroll to game " + name);
        }
        if (!r.tapNode(cell)) return false;
        r.wait(40);
        r.shot(name + "-intro");
        auto* intro = on<MiniGameReminder>();
        if (!intro) return r.fail("no intro for " + name);
        r.tapNode(intro->getStartItem());
        r.wait(31);
        r.say("The count-down, then the play.");
        play(id, name);
        if (!r.waitFor([&] { return on<MiniGameGameOver>() != nullptr; }, 60 * 120))
            return r.fail("the " + name + " game did not end");
        r.wait(30);
        r.shot(name + "-over");
        r.tapNode(on<MiniGameGameOver>()->getOkItem());
        r.wait(40);
        auto* result = on<MiniGameResult>();
        if (!result) return r.fail("no result for " + name);
        r.shot(name + "-result");
        r.tapNode(result->getDoneItem());
        if (!r.waitFor([&] { return on<MiniGameScrollView>() != nullptr; }, 120)) return r.fail("no hub after " + name);
        r.wait(30);
        return !r.failed();
    }

    template <class Game>
    bool playing(Game* g) const {
        return g && on<Game>() == g && g->getPlay().state() == 0;
    }

    // A challenge plays at least `atLeast` frames, then on towards its target for at most three minutes.
    template <class Game>
    bool keepPlaying(Game* g, int frames, int atLeast, int target) const {
        return playing(g) && (frames < atLeast || (g->getPlay().score() < target && frames < 180 * 60));
    }

    // A real play; a challenge plays on until its target is reached where the child can keep a
    // game going (the flight, the climb, the bricks).
    void play(int id, const std::string& name, int target = 0) {
        const int countDown = 241;
        const std::string shotName = name + "-play";
        switch (id) {
            case kMiniGameJumpLadder: {
                r.wait(countDown);
                auto* g = on<MiniGameJumpLadderScene>();
                int jumps = 0;
                while (playing(g)) {
                    LadderStair* stair = g->getStair();
                    const size_t next = static_cast<size_t>(stair->getCurrentStep()) + 1;
                    const bool bombNext = next < stair->getSteps().size() && stair->getSteps().at(next)->isBomb();
                    r.tapNode(bombNext ? g->getTwoStepItem() : g->getOneStepItem());
                    r.wait(12);
                    if (++jumps == 12) r.shot(shotName);
                }
                break;
            }
            case kMiniGameBirdFly: {
                auto* g = on<MiniGameBirdFlyScene>();
                r.tap(Vec2(320, 480));
                bool pictured = false;
                for (int frames = 0; keepPlaying(g, frames, 40 * 60, target);) {
                    if (g->getPlayLayer()->getBird()->getPositionY() < 350) {
                        r.drag(Vec2(320, 480), Vec2(320, 480), 20);
                        frames += 22;
                    } else {
                        r.wait(1);
                        ++frames;
                    }
                    if (!pictured && frames > 600) {
                        r.shot(shotName);
                        pictured = true;
                    }
                }
                break;
            }
            case kMiniGameJump: {
                auto* g = on<MiniGameJumpScene>();
                r.tap(Vec2(320, 480));
                r.wait(1);
                for (int frames = 0; keepPlaying(g, frames, 20 * 60, target); ++frames) {
                    r.tilt(tiltTowardsNextPad(g), 0, -1);
                    if (frames == 90) r.shot(shotName);
                }
                for (int f = 0; playing(g) && f < 60 * 60; ++f) r.tilt(0.6, 0, -1);
                break;
            }
            case kMiniGameBreakOut: {
                auto* g = on<MiniGameBreakOutScene>();
                bool pictured = false;
                for (int frames = 0; keepPlaying(g, frames, 30 * 60, target);) {
                    const BreakOut::Ball* ball = fallingBall(g);
                    const float paddle = g->getPaddle()->getPositionX();
                    if (ball && std::fabs(ball->getPositionX() - paddle) > 10) {
                        const float to = std::fmin(std::fmax(ball->getPositionX(), 20.0f), 620.0f);
                        r.drag(Vec2(paddle, 60), Vec2(to, 60), 3);
                        frames += 5;
                    } else {
                        r.wait(1);
                        ++frames;
                    }
                    if (!pictured && frames > 600) {
                        r.shot(shotName);
                        pictured = true;
                    }
                }
                break;
            }
            case kMiniGameFishing: {
                r.wait(countDown);
                auto* g = on<MiniGameFishingScene>();
                for (int casts = 0; playing(g); ++casts) {
                    r.tap(Vec2(320, 300));
                    r.wait(150);
                    if (casts == 2) r.shot(shotName);
                }
                r.wait(150);
                break;
            }
            case kMiniGameFindDiff: {
                r.wait(countDown);
                auto* g = on<MiniGameFindDiffScene>();
                for (int grids = 0; playing(g); ++grids) {
                    r.wait(25);
                    if (!playing(g)) break;
                    r.tapNode(g->getPictures().at(static_cast<size_t>(g->getOddIndex()))->getShown());
                    if (grids == 8) r.shot(shotName);
                    r.waitFor([&] { return !g->isWaiting(); }, 600);
                }
                break;
            }
            case kMiniGameCardMemory: {
                r.wait(countDown);
                auto* g = on<MiniGameCardMemoryLayer>();
                std::map<int, std::vector<int>> byType;
                for (int i = 0; i < static_cast<int>(g->getCards().size()); ++i)
                    byType[g->getCards().at(static_cast<size_t>(i))->getPictureType()].push_back(i);
                int pairs = 0;
                for (const auto& [type, cards] : byType) {
                    (void)type;
                    for (size_t k = 0; k + 1 < cards.size() && playing(g); k += 2) {
                        r.tapNode(g->getCards().at(static_cast<size_t>(cards[k])));
                        r.wait(20);
                        r.tapNode(g->getCards().at(static_cast<size_t>(cards[k + 1])));
                        r.wait(110);
                        if (++pairs == 4) r.shot(shotName);
                    }
                }
                break;
            }
            case kMiniGameSorting: {
                r.wait(countDown);
                auto* g = on<MiniGameSortingScene>();
                for (int swipes = 0; playing(g);) {
                    if (g->isBusy() || g->getQueue().empty()) {
                        r.wait(1);
                        continue;
                    }
                    const int slot = g->getQueue().front()->getSlot();
                    const bool right = slot == 1 || slot == 2;
                    const Vec2 from = g->getQueue().front()->convertToWorldSpace(Vec2::ZERO);
                    r.drag(from, from + Vec2(right ? 150.0f : -150.0f, 0), 4);
                    if (++swipes == 12) r.shot(shotName);
                }
                break;
            }
            case kMiniGameWhackBoo: {
                r.wait(countDown);
                auto* g = on<MiniGameWhackBooLayer>();
                for (int hits = 0; playing(g);) {
                    MiniGameWhackItem* target = nullptr;
                    for (MiniGameWhackItem* it : g->getItems()) {
                        if (it->getState() == MiniGameWhackItem::kOut && it->getType() != kWhackBomb) {
                            target = it;
                            break;
                        }
                    }
                    if (target) {
                        r.tapNode(target);
                        if (++hits == 6) r.shot(shotName);
                    } else {
                        r.wait(1);
                    }
                }
                break;
            }
            default: break;
        }
    }

    static const BreakOut::Ball* fallingBall(MiniGameBreakOutScene* g) {
        const BreakOut::Ball* best = nullptr;
        for (const BreakOut::Ball* b : g->getBalls()) {
            if (b->isLost() || b->getVerticalSpeed() >= 0) continue;
            if (!best || b->getPositionY() < best->getPositionY()) best = b;
        }
        return best;
    }

    // Steers the figure over the pad it will come down on: the highest pad below the top of its
    // current jump (a fall under gravity from the speed it has now).
    static double tiltTowardsNextPad(MiniGameJumpScene* g) {
        JumpGameLayer* layer = g->getPlayLayer();
        const Jumper* figure = layer->getFigure();
        const float y = figure->getPositionY();
        const float v = figure->getVerticalSpeed();
        const float top = v > 0 ? y + v * v / (2 * Jump::kGravity) : y;
        const GameElement* best = nullptr;
        for (engine::Node* node : layer->getChildren()) {
            auto* pad = dynamic_cast<GameElement*>(node);
            if (!pad || pad->isCloud() || pad->getPositionY() > top - 10 || pad->getPositionY() < y - 400) continue;
            if (!best || pad->getPositionY() > best->getPositionY()) best = pad;
        }
        if (!best) return 0;
        const double dx = best->getPositionX() - figure->getPositionX();
        return std::fmin(std::fmax(dx / 25.0, -0.6), 0.6);
    }

    Harness& h;
    Recorder& r;
};

std::string scriptFile(const std::string& script) {
    return "# The built-in demo of the Linux host, written by tests/host/demo_maker.cpp: the road a\n"
           "# child takes, with a picture of each screen. The points are where the screens put their\n"
           "# buttons and targets; the waits let each screen settle or each tool's animation finish.\n"
           "# Frame for frame the same run every time (the host fixes the clock for it). The build\n"
           "# embeds this file into game-linux. Do not edit: rebuild and run\n"
           "# `demo-maker platform/linux/demo.script`.\n\n" +
           script;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc >= 3 && std::string(argv[1]) == "--check";
    if (argc < 2 || (std::string(argv[1]) == "--check" && argc < 3)) {
        std::fprintf(stderr, "usage: demo-maker OUT.script [SHOTS_DIR] | demo-maker --check FILE.script\n");
        return 2;
    }
    const std::string file = check ? argv[2] : argv[1];
    const std::string shots = !check && argc >= 3 ? argv[2] : "";

    Harness h;
    HarnessOptions options;
    options.standInResources = true;
    if (!h.start(std::unique_ptr<engine::Application>(createApplication()), options)) {
        std::fprintf(stderr, "demo-maker: the game did not start\n");
        return 1;
    }
    Recorder r(h, shots);
    Demo demo(h, r);
    const bool ok = demo.run();
    const std::string text = scriptFile(r.script());
    if (!ok && !check) std::ofstream(file + ".failed", std::ios::binary) << text;
    for (const std::string& line : h.log()) {
        if (line.find("missing picture") != std::string::npos || line.find("not found") != std::string::npos)
            std::fprintf(stderr, "demo-maker: %s\n", line.c_str());
    }
    h.stop();
    if (!ok) return 1;
    if (check) {
        if (readFile(file) == text) return 0;
        std::fprintf(stderr, "demo-maker: %s is not what the game plays now; rerun demo-maker %s\n", file.c_str(),
                     file.c_str());
        return 1;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    return out ? 0 : 1;
}
