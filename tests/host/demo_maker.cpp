// Writes the Linux host's built-in demo: plays the game through the harness as a child would,
// looking at the screens' own nodes to know where to tap, and records every command it gives as a
// line of the host's script. The host replays the same commands frame for frame, so the demo's
// points and waits come from the game itself rather than from hand-measured numbers.
//
//   demo-maker OUT.h [SHOTS_DIR]   writes the header with the script (and the screenshots when a
//                                  folder is given)
//   demo-maker --check FILE.h      exit 1 when FILE.h differs from what would be written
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
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/Plate.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "Story/TOV_StartScene.h"
#include "engine/platform/AppFactory.h"
#include "engine/platform/Application.h"
#include "engine/scene/Menu.h"
#include "support/Harness.h"

using engine::Vec2;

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
        const engine::Size size = node->getContentSize();
        return tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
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
    T* on() const { return findLayer<T>(h.runningScene()); }

    bool run() {
        r.say("The start screen, once the portal badge has grown in.");
        r.wait(150);
        r.shot("start");
        auto* start = on<TOV_StartScene>();
        if (!start) return r.fail("no start screen");
        r.say("The mini-games button opens the hub.");
        r.tapNode(start->getMiniGameItem());
        r.wait(30);
        r.shot("hub");
        static const char* const kNames[] = {"", "ladder", "bird", "jump", "bricks", "fishing",
                                             "odd-picture", "cards", "sorting", "whack"};
        for (int id = kMiniGameFirstId; id <= kMiniGameLastId; ++id) {
            if (!playFromHub(id, kNames[id])) return false;
        }
        r.say("The hub's close button brings the start screen back.");
        auto* hub = on<MiniGameMainPage>();
        if (!hub) return r.fail("not back on the hub");
        r.tapNode(hub->getCloseItem());
        r.wait(46);
        return !r.failed();
    }

private:
    // A game from its cell: the intro, its start button, the count-down, a real play, the
    // game-over panel's OK, the result and its done button back to the hub.
    bool playFromHub(int id, const std::string& name) {
        auto* grid = on<MiniGameScrollView>();
        if (!grid) return r.fail("no hub grid");
        engine::Node* cell = grid->getMenu()->getChildByTag(id);
        if (!cell) return r.fail("no cell for game " + name);
        r.say("The " + name + " game's cell.");
        for (int tries = 0; tries < 6 && centreOf(cell).y < 160; ++tries) {
            r.drag(Vec2(320, 250), Vec2(320, 550), 10);
            r.wait(40);
        }
        for (int tries = 0; tries < 6 && centreOf(cell).y > 760; ++tries) {
            r.drag(Vec2(320, 550), Vec2(320, 250), 10);
            r.wait(40);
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

    void play(int id, const std::string& name) {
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
            for (int frames = 0; playing(g) && frames < 40 * 60;) {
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
            for (int frames = 0; playing(g) && frames < 20 * 60; ++frames) {
                r.tilt(tiltTowardsNextPad(g), 0, -1);
                if (frames == 90) r.shot(shotName);
            }
            for (int f = 0; playing(g) && f < 60 * 60; ++f) r.tilt(0.6, 0, -1);
            break;
        }
        case kMiniGameBreakOut: {
            auto* g = on<MiniGameBreakOutScene>();
            bool pictured = false;
            for (int frames = 0; playing(g) && frames < 30 * 60;) {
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
        default:
            break;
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

    static double tiltTowardsNextPad(MiniGameJumpScene* g) {
        JumpGameLayer* layer = g->getPlayLayer();
        const Jumper* figure = layer->getFigure();
        const GameElement* best = nullptr;
        for (engine::Node* node : layer->getChildren()) {
            auto* pad = dynamic_cast<GameElement*>(node);
            if (!pad || pad->isCloud() || pad->getPositionY() < figure->getPositionY() - 40) continue;
            if (!best || pad->getPositionY() < best->getPositionY()) best = pad;
        }
        if (!best) return 0;
        const double dx = best->getPositionX() - figure->getPositionX();
        return std::fmin(std::fmax(dx / 25.0, -0.6), 0.6);
    }

    Harness& h;
    Recorder& r;
};

std::string header(const std::string& script) {
    return "// The built-in demo of the Linux host, written by tests/host/demo_maker.cpp: the road a\n"
           "// child takes, with a picture of each screen. The points are where the screens put their\n"
           "// buttons and targets; the waits let each screen settle or each tool's animation finish.\n"
           "// Frame for frame the same run every time (the host fixes the clock for it). Do not edit:\n"
           "// rebuild and run `demo-maker platform/linux/DemoScript.h`.\n"
           "#pragma once\n\n"
           "constexpr const char* kDemoScript = R\"(" +
           script + ")\";\n";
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
        std::fprintf(stderr, "usage: demo-maker OUT.h [SHOTS_DIR] | demo-maker --check FILE.h\n");
        return 2;
    }
    const std::string file = check ? argv[2] : argv[1];
    const std::string shots = !check && argc >= 3 ? argv[2] : "";

    GameSharedService::getGameInstance()->resetState();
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
    const std::string text = header(r.script());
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
