/*
 * Runs particle systems from generated property files and checks emission, lifetime, motion,
 * position types, drawing and inline pictures. Each test overrides a few keys of a quiet default
 * file, writes it to a temporary folder, loads it and advances the scene frame by frame, 60 to a
 * second, so expected counts and positions follow from simple arithmetic. Several tests raise the
 * emission rate after loading, because the rate taken from the file is maxParticles divided by
 * lifespan and would be far too slow for one long-lived particle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A particle file with the given keys over quiet defaults: no motion, white, 8 points wide.
std::string plist(const std::map<std::string, std::string>& overrides) {
    // Keyed by name so that an override replaces its default instead of appearing twice. A key
    // without a default, such as gravityx, is simply added.
    std::map<std::string, std::string> keys = {
        {"maxParticles", "20"},
        {"duration", "-1"},
        {"particleLifespan", "1"},
        {"speed", "0"},
        {"angle", "90"},
        {"emitterType", "0"},
        {"startParticleSize", "8"},
        {"finishParticleSize", "8"},
        {"startColorRed", "1"},
        {"startColorGreen", "1"},
        {"startColorBlue", "1"},
        {"startColorAlpha", "1"},
        {"finishColorRed", "1"},
        {"finishColorGreen", "1"},
        {"finishColorBlue", "1"},
        {"finishColorAlpha", "1"},
        {"blendFuncSource", "770"},
        {"blendFuncDestination", "771"},
    };
    for (const auto& o : overrides) keys[o.first] = o.second;
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& k : keys) text += "<key>" + k.first + "</key><real>" + k.second + "</real>\n";
    return text + "</dict></plist>\n";
}

}  // namespace

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Variances draw random numbers, so a fixed seed gives each test the same particles
        // whichever tests ran before it.
        Random::seed(Random::kDefaultSeed);
        scene = runScene();
    }
    std::string write(const std::string& name, const std::string& text) { return folder.write(name, text); }
    TempDir folder{"particle-test"};
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, ABurstRemovesItselfOnceItsParticlesHaveDied) {
    const std::string file = write("burst.plist", plist({{"duration", "0.1"},
                                                         {"maxParticles", "30"},
                                                         {"particleLifespan", "0.5"},
                                                         {"speed", "100"},
                                                         {"speedVariance", "50"},
                                                         {"angleVariance", "180"}}));
    ParticleSystem* burst = ParticleSystem::create(file);
    ASSERT_NE(burst, nullptr);
    // 30 particles over a lifespan of 0.5 s make 60 a second, which is one a frame.
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 60);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(Vec2(320, 480));
    scene->addChild(burst, 11);
    step(3);
    EXPECT_GT(burst->getParticleCount(), 0);
    EXPECT_TRUE(burst->isActive());

    // The system takes itself out of the scene during a step, and the scene's reference goes with
    // it. This one keeps the object alive for the loop condition and the checks after it.
    RefPtr<ParticleSystem> keep(burst);
    // Three frames have already run. The cap of 600 ends the loop if the system fails to remove
    // itself, and the parent check below then reports it.
    int frames = 3, most = 0;
    while (burst->getParent() && frames < 600) {
        most = std::max(most, burst->getParticleCount());
        step();
        ++frames;
    }
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_EQ(most, 6);  // 0.1 s at 60 a second
    // Emission ends after 0.1 s and the last particle lives 0.5 s: gone in about 0.6 s.
    EXPECT_GE(frames, 36);
    // 0.6 s is 36 frames; the four extra allow for rounding at the end of emission and of the last
    // life.
    EXPECT_LE(frames, 40);
}

TEST_F(ParticleSystemTest, AMissingOrBrokenFileGivesAnEmptySystemThatFinishesAtOnce) {
    const std::string broken = write("broken.plist", "<plist><dict><key>maxParticles</key>");
    const std::string empty = write("none.plist", plist({{"maxParticles", "0"}}));
    // Three ways to have nothing to emit: no file, a file that breaks off halfway, and a
    // well-formed one that allows no particles. Each must still give a usable object, name the
    // file in the log and leave the scene after a single step.
    for (const std::string& file : {std::string("nowhere/jilu_ok.plist"), broken, empty}) {
        // Cleared for each file so that an earlier message cannot satisfy the check.
        Log::clear();
        RefPtr<ParticleSystem> p(ParticleSystem::create(file));
        ASSERT_TRUE(p) << file;
        EXPECT_TRUE(Log::contains(file)) << file;
        EXPECT_FALSE(p->isActive());
        p->setAutoRemoveOnFinish(true);
        scene->addChild(p.get());
        step();
        EXPECT_EQ(p->getParent(), nullptr) << file;
    }
}

TEST_F(ParticleSystemTest, AForeverSystemKeepsEmittingUntilStopped) {
    RefPtr<ParticleSystem> p(ParticleSystem::create(write("fountain.plist", plist({{"maxParticles", "10"}}))));
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p.get());
    // Ten seconds, or ten lifespans. At 10 particles a second living 1 s each, births and deaths
    // balance at 9 or 10, and auto-removal must not mistake this steady state for an end.
    step(600);
    EXPECT_GE(p->getParticleCount(), 9);
    EXPECT_LE(p->getParticleCount(), 10);
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    step(30);
    EXPECT_GT(p->getParticleCount(), 0);  // the living fade out on their own time
    // 30 + 40 frames is more than the 1 s lifespan, so even a particle born just before the stop
    // is dead and the system has removed itself.
    step(40);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, GravityModeMovesParticlesAlongTheirAngleAndGravity) {
    const std::string file = write(
        "up.plist",
        plist({{"maxParticles", "1"}, {"particleLifespan", "10"}, {"speed", "60"}, {"angle", "90"}, {"gravityx", "-30"}}));
    ParticleSystem* p = ParticleSystem::create(file);
    // The file alone would give 1 particle per 10 s, a rate of 0.1, and nothing would be in flight
    // during the test.
    p->setEmissionRate(60);  // out at the first frame
    p->setPosition(Vec2(100, 100));
    scene->addChild(p);
    step(61);  // emitted in the first frame, then one second of flight
    ASSERT_EQ(p->getParticleCount(), 1);
    // Positions are relative to the emitter, so its place at (100, 100) does not appear in the
    // result. After 1 s the particle is 60 * 1 up and 0.5 * -30 * 1 = -15 across; the tolerances
    // leave room for moving it in frame-sized steps.
    const Vec2 at = p->getParticlePositions()[0];
    EXPECT_NEAR(at.y, 60, 2);
    EXPECT_NEAR(at.x, -15, 1.5);  // half of gravity times t squared
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheOrigin) {
    const std::string file = write("ring.plist", plist({{"maxParticles", "1"},
                                                        {"particleLifespan", "10"},
                                                        {"emitterType", "1"},
                                                        {"maxRadius", "50"},
                                                        {"minRadius", "50"},
                                                        {"angle", "0"},
                                                        {"rotatePerSecond", "90"}}));
    ParticleSystem* p = ParticleSystem::create(file);
    p->setEmissionRate(60);
    scene->addChild(p);
    step(61);
    const Vec2 at = p->getParticlePositions()[0];
    // Equal radii keep the distance fixed, so it is checked tightly. The angle may be off by a
    // frame: 90 / 60 = 1.5 degrees, about 1.3 points at radius 50, hence the tolerance of 2 below.
    EXPECT_NEAR(at.length(), 50, 0.01);
    EXPECT_NEAR(at.x, 0, 2);
    EXPECT_NEAR(at.y, 50, 2);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhoCarriesTheLivingParticles) {
    const struct {
        int type;
        Vec2 afterEmitterMoves, afterParentMoves;  // world position of the particle
    } cases[] = {
        {0, Vec2(100, 100), Vec2(100, 100)},  // free: stays put in the world
        {1, Vec2(100, 100), Vec2(130, 100)},  // relative: goes along with the parent only
        {2, Vec2(150, 100), Vec2(180, 100)},  // grouped: goes along with the emitter
    };
    for (const auto& c : cases) {
        // The same file name is rewritten with another type on each pass, so create must read it
        // anew; contents remembered by path would repeat the first type.
        const std::string file = write(
            "still.plist",
            plist({{"maxParticles", "1"}, {"particleLifespan", "100"}, {"positionType", std::to_string(c.type)}}));
        Node* parent = Node::create();
        scene->addChild(parent);
        ParticleSystem* p = ParticleSystem::create(file);
        p->setEmissionRate(60);
        p->setPosition(Vec2(100, 100));
        parent->addChild(p);
        step(3);
        ASSERT_EQ(p->getParticleCount(), 1);
        // Converts through the emitter's current transform. A free particle must therefore report
        // (-50, 0) once the emitter has moved 50 to the right, so that it still comes out at (100,
        // 100).
        auto world = [&] { return p->convertToWorldSpace(p->getParticlePositions()[0]); };
        EXPECT_EQ(world(), Vec2(100, 100));
        // No step runs between the moves and the checks, so the reported positions have to follow
        // the nodes at once, not at the next update.
        p->setPosition(Vec2(150, 100));
        EXPECT_EQ(world(), c.afterEmitterMoves) << c.type;
        parent->setPosition(Vec2(30, 0));
        EXPECT_EQ(world(), c.afterParentMoves) << c.type;
        // Takes this pass's emitter out of the scene before the next one is built.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ParticlesDrawAsSquaresOfTheirColourAndSize) {
    // Start and finish colours are equal, so there is no fade and the colour can be compared
    // exactly: red and blue full, green 0.
    const std::string file = write("dot.plist", plist({{"maxParticles", "1"},
                                                       {"particleLifespan", "100"},
                                                       {"startParticleSize", "10"},
                                                       {"finishParticleSize", "-1"},
                                                       {"startColorGreen", "0"},
                                                       {"finishColorGreen", "0"}}));
    ParticleSystem* p = ParticleSystem::create(file);
    p->setEmissionRate(60);
    p->setPosition(Vec2(50, 50));
    scene->addChild(p);
    step(2);
    Canvas canvas(100, 100);
    p->drawOn(canvas, p->getNodeToWorldTransform());
    int lit = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Color4B c = canvas.readPixel(x, y);
            if (c.a == 0) continue;
            ++lit;
            EXPECT_EQ(c, Color4B(255, 0, 255, 255));
        }
    }
    // A particle of size 10 centred at (50, 50) covers whole pixels from 45 up to 55 each way, 10
    // x 10 = 100. Any soft edge would change the count or fail the colour check.
    EXPECT_EQ(lit, 100);
}

TEST_F(ParticleSystemTest, AnInlinePictureIsDecodedAndABadOneIsLogged) {
    // A 1x1 opaque red PNG, gzip-compressed then base64-encoded.
    const std::string red =
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3SCJVwcQyrmJP84f+CDPAMrA+P/zpm2skAJBk9XP5d1TglNADlhCmtGAAAA";
    const std::string good = plist({{"maxParticles", "1"}});
    // The picture key has to stand inside the dictionary, so the text is cut at the last closing
    // tag, the key added and both closing tags written again.
    const std::string withData = good.substr(0, good.rfind("</dict>")) + "<key>textureImageData</key><string>" + red +
                                 "</string></dict></plist>";
    ParticleSystem* p = ParticleSystem::create(write("inline.plist", withData));
    EXPECT_NE(p->getTexture(), nullptr);

    const std::string bad = good.substr(0, good.rfind("</dict>")) +
                            "<key>textureImageData</key><string>bm90IGEgcGljdHVyZQ==</string></dict></plist>";
    Log::clear();
    // Picture data that cannot be used costs only the texture: the system is still created, and
    // the log names the file it came from.
    ParticleSystem* q = ParticleSystem::create(write("bad.plist", bad));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getTexture(), nullptr);
    EXPECT_TRUE(Log::contains("bad.plist"));
}
