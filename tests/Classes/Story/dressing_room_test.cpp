// Stage 2 played as a child plays it: the walk-in, the tray, dressing both figures, the video
// locks, redo, and the photo that ends the stage on the display screen.
#include <gtest/gtest.h>

#include <fstream>

#include "AppFrame/GameSharedService.h"
#include "DressingRoomFixture.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_InDressingRoomScene.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace DressingRoom;
using engine::TouchPhase;
using engine::Vec2;
using standin::alphaOf;
using standin::attachmentOf;

namespace {

// Looks the store up afresh at each call, so no test keeps a reference of its own.
engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// The walk covers 128 points, from x 448 to 320, in 108 frames or 1.8 s. The steps below add up to
// exactly that: 1 frame in show(), then 53, then 54.
TEST_F(DressingRoomTest, TheMotherWalksInAndTheRoomFadesIn) {
    show(TOV_InDressingRoomScene::createScene());
    auto* walkIn = runningLayer<TOV_InDressingRoomScene>();
    ASSERT_NE(walkIn, nullptr);
    engine::SkeletonAnimation* mother = probe(walkIn).getMother();
    ASSERT_NE(mother, nullptr);
    EXPECT_EQ(mother->getCurrent(0)->animationName(), "photo_2_walk");
    EXPECT_NEAR(mother->getPosition().x, 448 - 128.0 / 108, 0.01);  // one frame of the walk shown
    EXPECT_FLOAT_EQ(mother->getPosition().y, 230);
    EXPECT_GE(java.count("showInmobi"), 1);

    // Frame 54 of 108: 448 - 64 = 384.
    step(53);  // half the walk: half the way, at an even pace
    EXPECT_NEAR(mother->getPosition().x, 384, 0.01);
    step(54);
    EXPECT_FLOAT_EQ(mother->getPosition().x, 320);
    // Her track's clock is read on arrival, because a skeleton that went on walking on the spot
    // would have the right position and still be wrong.
    const double frozenAt = mother->getCurrent(0)->time();
    step(10);
    EXPECT_EQ(mother->getCurrent(0)->time(), frozenAt);  // she stands still, frozen mid-step
    // Ten frames after the arrival are fewer than the 12 of the 0.2 s pause, so the room cannot be
    // there yet.
    EXPECT_EQ(room(), nullptr);
    step(20);  // 0.2 s standing + 0.2 s fade, and a frame to land
    ASSERT_NE(room(), nullptr);
    // The room already runs, but the walk-in has ended only when the fade is over as well.
    EXPECT_EQ(director()->getActiveTransition(), nullptr);
}

// The store is filled before the room opens: a dress choice, which must go, and an unlocked item,
// which must stay.
TEST_F(DressingRoomTest, AFreshRoomShowsNoClothesAndClearsTheDressChoices) {
    store().setIntegerForKey(dressKey(kTop, kLeftFigure), 4);
    store().setBoolForKey(unlockKey(kShoes, 3), true);
    // An advert strip 64 points high and a done button 64 points square, so that the places below are
    // plain numbers.
    picture("common/ui_ad.png", 640, 64);
    picture("ui_done_3.png", 64, 64);
    TOV_DressingRoomScene* r = openRoom();
    ASSERT_NE(r, nullptr);
    // The default of -1 tells a key that was written as 0 from one that is missing.
    for (const char* part : kDressChoiceParts) EXPECT_EQ(store().getIntegerForKey(std::string("body1_") + part, -1), 0);
    EXPECT_TRUE(store().getBoolForKey(unlockKey(kShoes, 3)));
    // Items are made when their category is first opened, so a fresh room has none.
    for (int c = 0; c < kCategoryCount; ++c) EXPECT_TRUE(probe(r).getItems(c).empty());
    EXPECT_FALSE(probe(r).getArrow(kLeftFigure)->isVisible());
    EXPECT_FALSE(probe(r).getArrow(kRightFigure)->isVisible());
    EXPECT_TRUE(probe(r).getDoneItem()->isVisible());
    EXPECT_FALSE(probe(r).getRedoItem()->isVisible());
    // The done and redo buttons hang 20 points below the strip; the gift sits at (0.88 W, 220).
    const float stripBottom = 960 - 64;
    // Positions are centres, so half the height, 32, is added to get the top edge: 960 - 64 - 20 =
    // 876.
    EXPECT_FLOAT_EQ(probe(r).getDoneItem()->getPosition().y + 32, stripBottom - 20);
    EXPECT_FLOAT_EQ(probe(r).getDoneItem()->getPosition().x, 640 - 32);
    EXPECT_FLOAT_EQ(probe(r).getRedoItem()->getPosition().x, 0.13f * 640);
    // The place belongs to the menu around the gift, so the parent's position is compared; 0.88 of
    // 640 is 563.2.
    EXPECT_EQ(probe(r).getMiniGameItem()->getParent()->getPosition(), Vec2(0.88f * 640, 220));
    EXPECT_EQ(probe(r).getLockedItemTag(), kNoItemTag);
}

TEST_F(DressingRoomTest, TheTrayComesFromTheRightFirstAndFromTheLeftAfter) {
    TOV_DressingRoomScene* r = openRoom();
    tapNode(probe(r).getCategoryButton(kTop));
    step();
    ASSERT_EQ(probe(r).getItems(kTop).size(), 5u);
    EXPECT_TRUE(probe(r).isBusy());
    // A tap during the slide must not only leave the shoes closed but also not create their items.
    tapNode(probe(r).getCategoryButton(kShoes));  // within 0.4 s of opening: ignored
    EXPECT_TRUE(probe(r).getItems(kShoes).empty());
    step(kSettle);
    EXPECT_FALSE(probe(r).isBusy());
    for (int i = 0; i < kItemsPerCategory; ++i) {
        KLTouchableSprite* item = probe(r).getItems(kTop)[i];
        EXPECT_EQ(item->getPosition(), homeSpot(i, {640, 960}));
        // Index 0 and 1 are free, 2 to 4 carry the video badge and take no drag until they are
        // unlocked.
        EXPECT_EQ(item->isTouchEnabled(), i < 2) << i;  // items 3 to 5 wait for a video
        EXPECT_EQ(item->getChildByTag(kVideoBadgeTag) != nullptr, i >= 2) << i;
    }
    tapNode(probe(r).getCategoryButton(kTop));  // the open one: nothing
    EXPECT_FALSE(probe(r).isBusy());
    openCategory(kShoes);
    // -1.2 times 640 is -768: the closed tray is parked far off the left edge and its items are
    // switched off.
    EXPECT_FLOAT_EQ(probe(r).getItems(kTop)[0]->getPosition().x, -1.2f * 640);
    EXPECT_FALSE(probe(r).getItems(kTop)[0]->isTouchEnabled());
    tapNode(probe(r).getCategoryButton(kTop));
    step();
    // One frame after the tap the tray is still on its way; a small x shows the side it comes
    // from, since one coming from the right would be beyond its place.
    EXPECT_LT(probe(r).getItems(kTop)[0]->getPosition().x, 64);  // back in from the left
}

TEST_F(DressingRoomTest, EachCategoryGoesOnEitherFigureAndIsSaved) {
    // Both lists are indexed by category, so their order must follow the order of the categories:
    // dress, top, trousers, shoes.
    const char* leftAnimation[] = {"photo_3_hz_dress_z", "photo_3_hz_top_z", "photo_3_hz_down_z", "photo_3_hz_shose_z"};
    const char* rightAnimation[] = {"photo_3_hz_dress_y", "photo_3_hz_top_y", "photo_3_hz_down_y", "photo_3_hz_shose_y"};
    TOV_DressingRoomScene* r = openRoom();
    for (int c = 0; c < kCategoryCount; ++c) {
        openCategory(c);
        for (int side : {kLeftFigure, kRightFigure}) {
            // The left figure gets item 0 and the right one item 1: both are free, and the two
            // different numbers show that the choices are kept apart.
            const int itemIndex = side == kLeftFigure ? 0 : 1;
            KLTouchableSprite* item = probe(r).getItems(c)[itemIndex];
            dragOnto(c, itemIndex, side);
            SCOPED_TRACE(std::string(kCategories[c].name) + (side == kLeftFigure ? " left" : " right"));
            EXPECT_EQ(probe(r).getHitFigure(), side);
            EXPECT_FALSE(item->isVisible());
            EXPECT_TRUE(probe(r).isBusy());
            EXPECT_FALSE(probe(r).getArrow(kLeftFigure)->isVisible());
            // The dressing plays on track 1; the photo's lights and camera are read from track 2
            // in the later tests.
            EXPECT_EQ(probe(r).getFigures()->getCurrent(1)->animationName(),
                      side == kLeftFigure ? leftAnimation[c] : rightAnimation[c]);
            // The saved number is the index plus one, so item 0 is stored as 1 and 0 is left to
            // mean that nothing was chosen.
            EXPECT_EQ(store().getIntegerForKey(dressKey(c, side)), itemIndex + 1);
            step(78 + 18 + 2);  // 1.3 s dressing, 0.3 s back into the tray
            EXPECT_TRUE(item->isVisible());
            EXPECT_EQ(item->getPosition(), homeSpot(itemIndex, {640, 960}));
            EXPECT_TRUE(item->isTouchEnabled());
            EXPECT_FALSE(probe(r).isBusy());
            EXPECT_TRUE(probe(r).getRedoItem()->isVisible());
        }
    }
    const FigureNames& left = *figure(kLeftFigure);
    // Item 0 was put on the left figure in every category, hence the 1 at the end of the
    // attachment names.
    EXPECT_EQ(attachmentOf(*probe(r).getFigures(), left.shoes[0]), "dressup_xz_zuo_1");
    EXPECT_EQ(attachmentOf(*probe(r).getFigures(), left.onePieceTrousers), "dressup_xz_1");
    EXPECT_EQ(attachmentOf(*probe(r).getFigures(), left.dress), "");  // the trousers took the dress off
    EXPECT_FLOAT_EQ(alphaOf(*probe(r).getFigures(), left.startingClothes[0]), 0);
    // The top and the trousers can be worn together, while the dress gave way to them.
    EXPECT_TRUE(probe(r).getWorn(kLeftFigure).top && probe(r).getWorn(kLeftFigure).trousers);
    // A piece taken off by another keeps its saved choice.
    EXPECT_EQ(store().getIntegerForKey(dressKey(kDress, kLeftFigure)), 1);
}

TEST_F(DressingRoomTest, AMissLetsTheItemSlideHomeAndOnlyThenTheButtonsWork) {
    TOV_DressingRoomScene* r = openRoom();
    openCategory(kDress);
    KLTouchableSprite* item = probe(r).getItems(kDress)[1];
    // Kept before the drag, because the item has to come back to this very point.
    const Vec2 home = item->getPosition();
    touch(1, worldCentre(item), TouchPhase::Began);
    step();
    touch(1, Vec2(320, 500), TouchPhase::Moved);  // between the figures, above the table
    step();
    EXPECT_TRUE(probe(r).getArrow(kLeftFigure)->isVisible());
    EXPECT_FLOAT_EQ(probe(r).getArrow(kRightFigure)->getRotation(), -100);
    // The category buttons are locked from the first move until the item is home, so the tray
    // cannot change under a dragged item.
    EXPECT_FALSE(probe(r).getCategoryMenu()->isEnabled());
    touch(1, Vec2(320, 500), TouchPhase::Ended);
    step();
    EXPECT_FALSE(probe(r).getArrow(kLeftFigure)->isVisible());
    EXPECT_FALSE(probe(r).getCategoryMenu()->isEnabled());
    // The slide home takes 18 frames, 0.3 s; only at its end does the menu work again.
    step(18);
    EXPECT_EQ(item->getPosition(), home);
    EXPECT_TRUE(probe(r).getCategoryMenu()->isEnabled());
    // The room set this to 0 when it opened, and a miss must not write over it.
    EXPECT_EQ(store().getIntegerForKey(dressKey(kDress, kLeftFigure)), 0);
    EXPECT_FALSE(probe(r).getRedoItem()->isVisible());
}

TEST_F(DressingRoomTest, ALockedItemOpensWithAWatchedVideoAndStaysOpen) {
    TOV_DressingRoomScene* r = openRoom();
    openCategory(kTrousers);
    videoWatched();  // a video before any locked item was touched opens nothing
    for (int i = 2; i < kItemsPerCategory; ++i)
        EXPECT_NE(probe(r).getItems(kTrousers)[i]->getChildByTag(kVideoBadgeTag), nullptr);
    // With no item remembered, a video must not fall back to the first item of the open category.
    EXPECT_FALSE(store().getBoolForKey(unlockKey(kTrousers, 0)));

    java.clear();
    tapNode(probe(r).getItems(kTrousers)[1]);  // a free item asks for nothing
    EXPECT_EQ(java.count("loadRewardedVideo"), 0);
    KLTouchableSprite* locked = probe(r).getItems(kTrousers)[3];
    tapNode(locked);
    EXPECT_EQ(java.count("loadRewardedVideo"), 1);
    // The room remembers which item asked for the video by its tag, here the one of the trousers
    // at index 3.
    EXPECT_EQ(probe(r).getLockedItemTag(), 5033);
    EXPECT_FALSE(locked->isTouchEnabled());

    videoWatched();
    EXPECT_EQ(locked->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_TRUE(locked->isTouchEnabled());
    // The key is written out in full here, not built by unlockKey: it names data already saved,
    // and a change of spelling would lose the player's unlocks.
    EXPECT_TRUE(reloadedStore().getBoolForKey("TOV_DRESSED_UNLCOK_KUZI_NV_3"));
    EXPECT_NE(probe(r).getItems(kTrousers)[2]->getChildByTag(kVideoBadgeTag), nullptr);
    dragOnto(kTrousers, 3, kRightFigure);
    // The item at index 3 wears the attachment numbered 4.
    EXPECT_EQ(attachmentOf(*probe(r).getFigures(), figure(kRightFigure)->onePieceTrousers), "dressup_xz_4");

    // The next room remembers the unlock and nothing else.
    openRoom();
    openCategory(kTrousers);
    // Asks room() again, because r points to the room that was just replaced.
    EXPECT_EQ(probe(room()).getItems(kTrousers)[3]->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_TRUE(probe(room()).getItems(kTrousers)[3]->isTouchEnabled());
    EXPECT_NE(probe(room()).getItems(kTrousers)[4]->getChildByTag(kVideoBadgeTag), nullptr);
    EXPECT_EQ(store().getIntegerForKey(dressKey(kTrousers, kRightFigure)), 0);
}

TEST_F(DressingRoomTest, AVideoForAnotherCategoryOpensNothing) {
    TOV_DressingRoomScene* r = openRoom();
    openCategory(kDress);
    // The locked dress at index 4 is the one remembered, but the shoes are open when the video
    // ends; neither index 4 may be unlocked.
    tapNode(probe(r).getItems(kDress)[4]);
    openCategory(kShoes);
    videoWatched();
    for (int c : {kDress, kShoes}) EXPECT_FALSE(store().getBoolForKey(unlockKey(c, 4))) << c;
    EXPECT_NE(probe(r).getItems(kShoes)[4]->getChildByTag(kVideoBadgeTag), nullptr);
}

TEST_F(DressingRoomTest, RedoStartsAFreshRoom) {
    TOV_DressingRoomScene* first = openRoom();
    openCategory(kTop);
    dragOnto(kTop, 0, kLeftFigure);
    // Dressing and the way back into the tray take 96 frames, so the redo button has appeared by
    // then.
    step(100);
    ASSERT_TRUE(probe(first).getRedoItem()->isVisible());
    // Emptied so that the one sound counted at the end is the redo button's.
    audio().reset();
    tapNode(probe(first).getRedoItem());
    step();
    TOV_DressingRoomScene* fresh = room();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(store().getIntegerForKey(dressKey(kTop, kLeftFigure)), 0);
    // The starting top is visible again; dressing the first room had replaced it.
    EXPECT_FLOAT_EQ(alphaOf(*probe(fresh).getFigures(), figure(kLeftFigure)->startingClothes[1]), 1);
    EXPECT_EQ(probe(fresh).getOpenCategoryItem(), nullptr);
    EXPECT_FALSE(probe(fresh).getRedoItem()->isVisible());
    EXPECT_EQ(countAudio(engine::AudioEngine::EventKind::PlayEffect), 1);
}

TEST_F(DressingRoomTest, DoneTakesThePhotoPassesTheStageAndShowsTheFigures) {
    picture("common/ui_share_1.png", 100, 100);
    TOV_DressingRoomScene* r = openRoom();
    openCategory(kShoes);
    // A second finger taps done while the first still drags a shoe.
    KLTouchableSprite* shoe = probe(r).getItems(kShoes)[0];
    // Finger 1 holds the shoe throughout, and the done button is tapped with touch id 2, so the
    // two touches stay separate.
    touch(1, worldCentre(shoe), TouchPhase::Began);
    step();
    touch(1, worldCentre(shoe) + Vec2(0, 120), TouchPhase::Moved);
    step();
    ASSERT_TRUE(probe(r).getArrow(kLeftFigure)->isVisible());
    tap(worldCentre(probe(r).getDoneItem()), 2);
    EXPECT_FALSE(probe(r).getArrow(kLeftFigure)->isVisible());
    EXPECT_FALSE(probe(r).getArrow(kRightFigure)->isVisible());
    // Done has to end the drag itself, as finger 1 is still down and its own end comes later.
    EXPECT_FALSE(shoe->isDragging());
    EXPECT_FALSE(probe(r).getDoneItem()->isVisible());
    EXPECT_FALSE(probe(r).getCategoryButton(kDress)->isVisible());
    EXPECT_EQ(probe(r).getFigures()->getCurrent(2)->animationName(), "photo_4_deng_2");
    // The late lift of the first finger must find no drag to finish, or it could dress a figure
    // while the photo runs.
    touch(1, worldCentre(shoe), TouchPhase::Ended);
    step();

    // The lights take 90 frames; the extra one lets the camera animation start on the same track.
    step(91);  // the lights (1.5 s) are done: the camera
    EXPECT_EQ(probe(r).getFigures()->getCurrent(2)->animationName(), "photo_5_camera_2");
    EXPECT_EQ(probe(r).getFlashLayer()->getChildrenCount(), 0u);
    audio().reset();
    // 0.8 s are 48 frames, plus one. The audio log was emptied just before, so its last entry
    // belongs to the camera.
    step(49);  // its event at 0.8 s: the flash and the shutter
    ASSERT_EQ(probe(r).getFlashLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(audio().events().back().file, "take_photo.mp3");
    step(25);
    EXPECT_EQ(probe(r).getFlashLayer()->getChildrenCount(), 0u);
    // Looks only at the direct children of the running scene, since the balloons are added there
    // and not inside the room.
    auto balloonsShown = [&] {
        UI_CheerfulBalloon* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* b = dynamic_cast<UI_CheerfulBalloon*>(child)) found = b;
        return found;
    };
    EXPECT_EQ(balloonsShown(), nullptr) << "no balloons before the camera completes";
    step(24);  // the camera completes: the balloons
    UI_CheerfulBalloon* balloons = balloonsShown();
    ASSERT_NE(balloons, nullptr);
    EXPECT_EQ(balloons->getLocalZOrder(), 160);
    // The index counts from 0, so 1 is stage 2. The pass is given when the balloons have gone, not
    // when they appear.
    EXPECT_FALSE(GameSharedService::getGameInstance()->getIsPassLevelSecond(1));

    // Holds a reference of the test's own, so the figures can still be checked after their room
    // has been destroyed.
    engine::RefPtr<engine::SkeletonAnimation> figures(probe(r).getFigures());
    step(150);  // the balloons are gone: the stage is passed and the display screen shows the figures
    auto* display = runningLayer<TOV_DisplayScene>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_2_PASSED_1"));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 2);
    // The figures moved together with the node that holds them, so the picture holder is their
    // grandparent.
    EXPECT_EQ(figures->getParent()->getParent(), display->getPictureHolder());
    EXPECT_EQ(figures->getCurrent(2)->animationName(), "photo_5_camera_1");
    EXPECT_EQ(room(), nullptr);
    // The room is gone; the figures' loops and ends must reach nothing of it.
    step(2);
    // Playing on and then clearing the tracks sets off the complete and end events; a listener
    // still bound to the room would now run on a destroyed object.
    figures->advance(3);
    figures->clearTracks();

    tapNode(display->getShareItem());
    step(3);
    engine::Image shot;
    ASSERT_TRUE(shot.initWithFile(writable() + "screen.png"));
    EXPECT_GT(shot.getWidth(), 0);
}

TEST_F(DressingRoomTest, DoneBeforeAnythingIsWornPhotographsTheStartingClothes) {
    TOV_DressingRoomScene* r = openRoom();
    tapNode(probe(r).getDoneItem());
    EXPECT_EQ(probe(r).getFigures()->getCurrent(2)->animationName(), "photo_4_deng_2");
    // 91 frames for the lights, 97 for the camera and 150 for the balloons; r must not be used
    // after this, as its scene has been replaced.
    step(91 + 97 + 150);
    ASSERT_NE(runningLayer<TOV_DisplayScene>(), nullptr);
    EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelSecond(1));
}

}  // namespace
