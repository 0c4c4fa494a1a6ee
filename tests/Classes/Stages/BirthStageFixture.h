// The fixture of the birth-stage tests: the stand-in mother skeleton, gate 3 open unless a test
// closes it, and a child's hand: drag a tool onto the prompt that its pick-up shows, wait for a
// tool to be due, tap the scissors. Missing pictures stand in at the placeholder size.
#pragma once

#include <functional>

#include "Classes/Stages/PEX_NewBornSceneProbe.h"
#include "Classes/Stages/StagesFixture.h"
#include "Classes/Story/StandInMother.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "Stages/PEX_NewBornScene.h"
#include "engine/platform/UserDefault.h"

class BirthStageTest : public StagesTest {
protected:
    using Tool = PEX_NewBornScene::Tool;
    static constexpr int kSecond = 60;

    void SetUp() override {
        StagesTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(standin::kFolder);
        GameSharedService::getGameInstance()->setPeopleIndex(1);
        // The twins 420 by 500: their prompts and cords are placed in points of these pictures;
        // the cut piece 450 by 330 is large enough to fall out of view.
        picture("body_boy_1.png", 420, 500);
        picture("body_girl_1.png", 420, 500);
        picture("delivery_tool_qd_1.png", 120, 200);
        picture("delivery_tool_qd_2.png", 450, 330);
    }

    static void openGate(bool open = true) {
        engine::UserDefault::getInstance().setBoolForKey(miniGameGateKey(3, 1), open);
    }
    static void unlockTowel() {
        engine::UserDefault::getInstance().setBoolForKey(PEX_NewBornScene::kTowelUnlockKey, true);
    }
    PEX_NewBornSceneProbe open() {
        show(PEX_NewBornScene::scene());
        stage = runningLayer<PEX_NewBornScene>();
        return stage;
    }

    static engine::Vec2 worldOf(const engine::Node* n) {
        return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    }
    static engine::Vec2 promptCentre(const TOV_PromptSp* p) {
        engine::Rect box = p->getBoundingBox();
        return p->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // Picks the tool up, then carries it in small moves so its centre ends where `target` says,
    // asked once the pick-up has shown the prompt. Returns false when no target could be found.
    bool dragOnto(int tool, const std::function<engine::Vec2()>& target, int moves = 10) {
        KLTouchableSprite* t = stage->getTool(tool);
        engine::Vec2 from = worldCentre(t);
        touch(1, from, engine::TouchPhase::Began);
        step();
        engine::Vec2 to = target();
        engine::Vec2 shift = to - worldOf(t);
        for (int i = 1; i <= moves; ++i) {
            touch(1, from + shift * (float(i) / moves), engine::TouchPhase::Moved);
            step();
        }
        touch(1, from + shift, engine::TouchPhase::Ended);
        step();
        return true;
    }
    // The prompt the pick-up of this tool shows, or the one in the slot given.
    bool dragOntoPrompt(int tool, int slot) {
        return dragOnto(tool, [this, slot] {
            TOV_PromptSp* p = stage->getPrompt(slot);
            return p ? promptCentre(p) : engine::Vec2(-1000, -1000);
        });
    }
    bool dragAway(int tool) {
        // Down, where no prompt ever stands.
        return dragOnto(tool, [this, tool] { return worldOf(stage->getTool(tool)) + engine::Vec2(0, -60); });
    }
    bool waitFor(const std::function<bool()>& done, int frames = 10 * kSecond) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    bool due(int tool) const {
        KLTouchableSprite* t = stage->getTool(tool);
        return t->isTouchEnabled() && t->getPosition().distance(stage->getHomeSpot(tool)) < 0.5f;
    }
    bool waitDue(int tool) {
        return waitFor([this, tool] { return due(tool); });
    }

    // --- the road, phase by phase
    void careForMother() {
        for (int tool : {Tool::kMask, Tool::kMask, Tool::kCloth, Tool::kCloth}) {
            ASSERT_TRUE(waitDue(tool)) << tool;
            int slot = stage->getUseCount(tool);
            dragOntoPrompt(tool, slot);
            ASSERT_EQ(slot + 1, stage->getUseCount(tool)) << tool;
        }
    }
    void waitForTwins() {
        ASSERT_TRUE(waitFor([this] { return stage->getBabiesNode() && due(Tool::kClampA); }, 5 * kSecond));
        step(kSecond / 2);  // they have slid in
    }
    void clampAndPlaceScissors() {
        ASSERT_TRUE(waitDue(Tool::kClampA));
        dragOntoPrompt(Tool::kClampA, 0);
        ASSERT_TRUE(waitDue(Tool::kClampB));
        dragOntoPrompt(Tool::kClampB, 2);
        ASSERT_TRUE(waitDue(Tool::kScissors));
        dragOntoPrompt(Tool::kScissors, 1);
        ASSERT_TRUE(waitFor([this] { return stage->getTapPrompt() != nullptr; }));
    }
    void cut() {
        int before = stage->getCutCount();
        tapNode(stage->getTool(Tool::kScissors));
        ASSERT_EQ(before + 1, stage->getCutCount());
    }
    void cutBothCords() {
        clampAndPlaceScissors();
        cut();
        ASSERT_TRUE(waitFor([this] { return stage->getCurrentBaby() == 1 && due(Tool::kClampA); }));
        clampAndPlaceScissors();
        cut();
        ASSERT_TRUE(waitFor([this] { return due(Tool::kGauzeA); }));
    }
    void placeGauzes() {
        dragOntoPrompt(Tool::kGauzeA, 1);
        ASSERT_TRUE(waitDue(Tool::kGauzeB));
        dragOntoPrompt(Tool::kGauzeB, 2);
        ASSERT_TRUE(waitFor([this] { return stage->getStepFlag(6); }));
    }
    void playToTheTowels() {
        careForMother();
        waitForTwins();
        cutBothCords();
        placeGauzes();
    }

    PEX_NewBornSceneProbe stage = nullptr;
};
