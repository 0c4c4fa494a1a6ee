// The fixture of the stage 2 tests: the story screens' clean state with the stand-in mother on
// the search path, and the gestures a child makes in the dressing room.
#pragma once

#include <string>

#include "StandInMother.h"
#include "Story/DressingRoomTables.h"
#include "Story/TOV_DressingRoomScene.h"
#include "StoryFixture.h"
#include "StoryProbes.h"
#include "engine/core/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/MenuItemImage.h"

class DressingRoomTest : public StoryTest {
protected:
    static constexpr int kSettle = 30;  // frames for a tray to slide in and the room to calm down

    void SetUp() override {
        StoryTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(standin::kFolder);
    }

    TOV_DressingRoomScene* openRoom() {
        show(TOV_DressingRoomScene::createScene());
        return runningLayer<TOV_DressingRoomScene>();
    }
    TOV_DressingRoomScene* room() { return runningLayer<TOV_DressingRoomScene>(); }

    void openCategory(int category) {
        tapNode(probe(room()).getCategoryButton(category));
        step(kSettle);
    }
    // Where the category's arrow points on a figure, in the world.
    engine::Vec2 arrowTarget(int category, int side) {
        engine::SkeletonAnimation* figures = probe(room()).getFigures();
        const DressingRoom::ArrowPlaces& places = DressingRoom::kArrowPlaces[category];
        const DressingRoom::ArrowPlace& place = side == DressingRoom::kLeftFigure ? places.left : places.right;
        engine::skeleton::Bone* bone = figures->findBone(place.bone);
        return figures->convertToWorldSpace(engine::Vec2(bone->worldX, bone->worldY) + place.offset);
    }
    // Finger down on the item, moved onto the figure's arrow, and lifted.
    void dragOnto(int category, int itemIndex, int side) {
        KLTouchableSprite* item = probe(room()).getItems(category)[itemIndex];
        engine::Vec2 from = worldCentre(item);
        engine::Vec2 to = arrowTarget(category, side);
        touch(1, from, engine::TouchPhase::Began);
        step();
        const int moves = 6;
        for (int k = 1; k <= moves; ++k) {
            touch(1, from + (to - from) * (float(k) / moves), engine::TouchPhase::Moved);
            step();
        }
        touch(1, to, engine::TouchPhase::Ended);
        step();
    }
    static void videoWatched() {
        GameSharedService::getGameInstance()->onVideoCompleted();
        step(2);
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }
    std::string dressKey(int category, int side, int person = 1) {
        return "body" + std::to_string(person) + "_" + DressingRoom::partName(category, side);
    }
};
