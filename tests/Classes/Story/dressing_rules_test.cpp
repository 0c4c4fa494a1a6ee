// The dressing rules on the stand-in mother: which slots each piece fills, hides and empties on
// either figure, and which pieces come off together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInMother.h"
#include "Story/DressingRoomTables.h"
#include "Story/FigureDresser.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

using namespace DressingRoom;
using standin::alphaOf;
using standin::attachmentOf;

namespace {

// Fixture with one mother skeleton and a separate WornFlags for each figure. The flags are handed
// to the dresser at each call, so left and right have to carry over from one putOn to the next
// within a test; they are how the dresser learns what a figure already wears.
class DressingRulesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mother = standin::loadMother();
        ASSERT_NE(mother, nullptr);
        // The fixture takes a reference of its own here, and TearDown gives it back. The check
        // above has to come first, as retain needs a skeleton that was really loaded.
        mother->retain();
    }
    void TearDown() override {
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs, then with mother
        // null.
        if (mother) mother->release();
        // FileUtils is one shared instance, so its settings would otherwise carry over into the
        // next test.
        engine::FileUtils::getInstance().reset();
        EngineTest::TearDown();
    }
    // Picks the flags that belong to the side, so dressing one figure leaves the other's record
    // alone. Every side except kLeftFigure gets the right figure's flags, which is why the test of
    // bad sides calls the dresser directly. Here n counts from 1 to 5, while itemTag and
    // itemPicture take an index from 0.
    DressingStep putOn(int category, int n, int side = kLeftFigure) {
        WornFlags& worn = side == kLeftFigure ? left : right;
        return FigureDresser::putOn(*mother, worn, category, side, n);
    }
    const FigureNames& names(int side = kLeftFigure) const { return *figure(side); }

    engine::SkeletonAnimation* mother = nullptr;
    WornFlags left, right;
};

// The tens digit of a tag picks the category (1 dress, 2 top, 3 trousers, 4 shoes) and the last
// digit the item index, 0 to 4. So 5033 is the trousers with index 3, while 5015 falls in the gap
// after the last dress and gives -1 from both lookups.
TEST(DressingTablesTest, TagsNameTheirCategoryAndItem) {
    struct Case {
        int tag, category, index;
    };
    for (const Case& c : std::vector<Case>{{5010, kDress, 0},
                                           {5014, kDress, 4},
                                           {5015, -1, -1},
                                           {5020, kTop, 0},
                                           {5033, kTrousers, 3},
                                           {5044, kShoes, 4},
                                           {5009, -1, -1},
                                           {5045, -1, -1},
                                           {kNoItemTag, -1, -1},
                                           {0, -1, -1}}) {
        EXPECT_EQ(categoryOfTag(c.tag), c.category) << c.tag;
        EXPECT_EQ(itemIndexOfTag(c.tag), c.index) << c.tag;
    }
    // The other direction: shoes with index 2 give 5042. Picture names count from 1, so index 0
    // ends in _1 and index 4 in _5.
    EXPECT_EQ(itemTag(kShoes, 2), 5042);
    EXPECT_EQ(itemPicture(kTrousers, 0), "photo_hz_sl_kz_1.png");
    EXPECT_EQ(itemPicture(kDress, 4), "photo_hz_sl_lyq_5.png");
}

TEST(DressingTablesTest, KeysAndTraySpots) {
    EXPECT_EQ(unlockKey(kTrousers, 3), "TOV_DRESSED_UNLCOK_KUZI_NV_3");
    EXPECT_EQ(partName(kDress, kLeftFigure), "TOV_DRESSED_UNLCOK_LIANYIQUN_NV_L_");
    EXPECT_EQ(partName(kShoes, kRightFigure), "TOV_DRESSED_UNLCOK_XIEZI_NV_R_");
    engine::Size window(640, 960);
    // The spots sit in the middle of five equal columns: 640 / 5 = 128 wide, so 64, then 64 + 128
    // = 192, and so on up to 576. The height is the same for all five, 0.08 of the window: 960 *
    // 0.08 = 76.8.
    const float xs[] = {64, 192, 320, 448, 576};
    for (int i = 0; i < kItemsPerCategory; ++i) {
        EXPECT_FLOAT_EQ(homeSpot(i, window).x, xs[i]);
        EXPECT_FLOAT_EQ(homeSpot(i, window).y, 76.8f);
        // Indexes 0 and 1 are open from the start; 2, 3 and 4 are locked.
        EXPECT_EQ(isLockedByDefault(i), i >= 2);
    }
}

// Holds the name tables against the skeleton itself, so that a slot, attachment or bone name
// without a counterpart shows up here by name and not as a puzzling failure in one of the rule
// tests.
TEST_F(DressingRulesTest, EveryNamedSlotAndAttachmentIsInTheSkeleton) {
    for (int side : {kLeftFigure, kRightFigure}) {
        const FigureNames& f = names(side);
        for (const char* slot : {f.startingClothes[0],
                                 f.startingClothes[1],
                                 f.startingClothes[2],
                                 f.startingClothes[3],
                                 f.startingShoes[0],
                                 f.startingShoes[1],
                                 f.inner1,
                                 f.inner2,
                                 f.dress,
                                 f.dressSleeves[0],
                                 f.dressSleeves[1],
                                 f.top,
                                 f.topSleeves[0],
                                 f.topSleeves[1],
                                 f.onePieceTrousers,
                                 f.trouserLegA,
                                 f.trouserLegB,
                                 f.crotch,
                                 f.shoes[0],
                                 f.shoes[1]})
            EXPECT_NE(mother->findSlot(slot), nullptr) << slot;
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int n = 1; n <= kItemsPerCategory; ++n) {
                // Emptied before each piece, so that an error found below belongs to this category
                // and item and not to an earlier one.
                engine::Log::clear();
                // Fresh flags for each piece: nothing put on before counts as worn, although the
                // skeleton itself is never reloaded in these loops.
                WornFlags worn;
                FigureDresser::putOn(*mother, worn, c, side, n);
                EXPECT_FALSE(engine::Log::contains("error")) << kCategories[c].name << " " << n;
            }
            EXPECT_NE(mother->findBone(side == kLeftFigure ? kArrowPlaces[c].left.bone : kArrowPlaces[c].right.bone),
                      nullptr);
        }
    }
}

TEST_F(DressingRulesTest, ADressTakesOffTopAndTrousersAndLeavesTheInnerSlots) {
    const FigureNames& f = names();
    putOn(kTop, 1);
    putOn(kTrousers, 2);
    // Read after the top and trousers and before the dress. Those two pieces can change the inner
    // slots themselves, so the dress is held to what they left behind, not to the skeleton's first
    // state.
    std::string inner1 = attachmentOf(*mother, f.inner1), inner2 = attachmentOf(*mother, f.inner2);
    DressingStep step = putOn(kDress, 4);
    EXPECT_EQ(step.targetSlot, f.dress);
    EXPECT_EQ(step.animation, "photo_3_hz_dress_z");
    EXPECT_EQ(attachmentOf(*mother, f.dress), "dressup_lyq_4");
    EXPECT_EQ(attachmentOf(*mother, f.dressSleeves[0]), "dressup_lyq_zuoxiu_4");
    EXPECT_EQ(attachmentOf(*mother, f.dressSleeves[1]), "dressup_lyq_youxiu_4");
    // Trousers 2 come in parts, so the one-piece slot was not filled by this test; it is in the
    // list because the dress must leave it empty too.
    for (const char* gone :
         {f.top, f.topSleeves[0], f.topSleeves[1], f.trouserLegA, f.trouserLegB, f.crotch, f.onePieceTrousers})
        EXPECT_EQ(attachmentOf(*mother, gone), "") << gone;
    EXPECT_EQ(attachmentOf(*mother, f.inner1), inner1);
    EXPECT_EQ(attachmentOf(*mother, f.inner2), inner2);
    // The flags have to follow the slots. If top or trousers stayed true here, the next piece
    // would be judged against clothes that are no longer on.
    EXPECT_TRUE(left.dress);
    EXPECT_FALSE(left.top);
    EXPECT_FALSE(left.trousers);
}

TEST_F(DressingRulesTest, TopOrTrousersTakeADressOff) {
    for (int category : {kTop, kTrousers}) {
        // Only the flags start afresh. The skeleton is the same one, so in the second round it
        // still carries what the first round put on.
        left = WornFlags();
        putOn(kDress, 1);
        putOn(category, 1);
        const FigureNames& f = names();
        EXPECT_EQ(attachmentOf(*mother, f.dress), "") << category;
        EXPECT_EQ(attachmentOf(*mother, f.dressSleeves[0]), "") << category;
        EXPECT_EQ(attachmentOf(*mother, f.dressSleeves[1]), "") << category;
        EXPECT_FALSE(left.dress);
    }
}

TEST_F(DressingRulesTest, InnerSlotsFollowWhatElseIsWorn) {
    const FigureNames& f = names(kRightFigure);
    // Both slots are emptied first, so one that is found filled afterwards was filled by the piece
    // just put on.
    mother->setAttachment(f.inner1, "");
    mother->setAttachment(f.inner2, "");
    putOn(kTop, 2, kRightFigure);  // no trousers yet: the inner slot 2 shows
    // The inner attachments bear the same names as their slots, so the slot name is also the
    // expected attachment.
    EXPECT_EQ(attachmentOf(*mother, f.inner2), f.inner2);
    EXPECT_EQ(attachmentOf(*mother, f.inner1), "");
    putOn(kTrousers, 1, kRightFigure);  // a top is worn: inner 1 stays empty, inner 2 goes
    EXPECT_EQ(attachmentOf(*mother, f.inner1), "");
    EXPECT_EQ(attachmentOf(*mother, f.inner2), "");

    // With the flags cleared the dresser takes the figure as bare, although the skeleton still
    // holds the top and trousers from above. The next piece is therefore judged as the first one
    // worn.
    right = WornFlags();
    putOn(kTrousers, 4, kRightFigure);  // no top: inner 1 shows
    EXPECT_EQ(attachmentOf(*mother, f.inner1), f.inner1);
    mother->setAttachment(f.inner2, "");
    putOn(kTop, 3, kRightFigure);  // trousers worn: inner 2 stays empty
    EXPECT_EQ(attachmentOf(*mother, f.inner2), "");
    EXPECT_TRUE(right.top);
    EXPECT_TRUE(right.trousers);
}

// Items differ in their parts. Dress 3 and top 4 leave the sleeve slot checked here empty.
// Trousers 2 and 3 fill two leg slots and the crotch, while 1, 4 and 5 fill the one-piece slot
// alone.
TEST_F(DressingRulesTest, SleevesAndTrouserPartsByItemNumber) {
    const FigureNames& f = names();
    for (int n = 1; n <= kItemsPerCategory; ++n) {
        // Nothing is reset between rounds, so by n = 4 the leg and crotch slots that trousers 3
        // filled must have been emptied again.
        putOn(kDress, n);
        EXPECT_EQ(attachmentOf(*mother, f.dressSleeves[0]), n == 3 ? "" : "dressup_lyq_zuoxiu_" + std::to_string(n));
        putOn(kTop, n);
        EXPECT_EQ(attachmentOf(*mother, f.topSleeves[1]), n == 4 ? "" : "dressup_sz_youxiu_" + std::to_string(n));
        DressingStep step = putOn(kTrousers, n);
        bool twoPart = n == 2 || n == 3;
        std::string s = std::to_string(n);
        // The step has to aim at a slot that this item really fills: leg A for n = 2, the
        // one-piece slot for n = 4.
        EXPECT_EQ(step.targetSlot, twoPart ? f.trouserLegA : f.onePieceTrousers) << n;
        EXPECT_EQ(attachmentOf(*mother, f.onePieceTrousers), twoPart ? "" : "dressup_xz_" + s);
        EXPECT_EQ(attachmentOf(*mother, f.trouserLegA), twoPart ? "dressup_xz_datuiy_" + s : "");
        EXPECT_EQ(attachmentOf(*mother, f.trouserLegB), twoPart ? "dressup_xz_datuiz_" + s : "");
        EXPECT_EQ(attachmentOf(*mother, f.crotch), twoPart ? "dressup_xz_kudang_" + s : "");
    }
}

TEST_F(DressingRulesTest, StartingClothesAreHiddenNotEmptiedAndShoesLeaveThem) {
    const FigureNames& f = names(kRightFigure);
    putOn(kShoes, 5, kRightFigure);
    for (const char* slot : f.startingClothes) EXPECT_FLOAT_EQ(alphaOf(*mother, slot), 1) << slot;
    for (const char* slot : f.startingShoes) EXPECT_EQ(attachmentOf(*mother, slot), "") << slot;
    EXPECT_EQ(attachmentOf(*mother, f.shoes[0]), "dressup_xz_zuo_5");
    EXPECT_EQ(attachmentOf(*mother, f.shoes[1]), "dressup_xz_zuo_5");
    // Shoes set none of these three flags, so the trousers put on next still find the figure
    // otherwise bare.
    EXPECT_FALSE(right.dress || right.top || right.trousers);

    putOn(kTrousers, 1, kRightFigure);
    // Both checks are needed: alpha 0 shows that the slot is hidden, and the attachment still in
    // place shows that it was not emptied.
    for (const char* slot : f.startingClothes) {
        EXPECT_FLOAT_EQ(alphaOf(*mother, slot), 0) << slot;
        EXPECT_NE(attachmentOf(*mother, slot), "") << slot;
    }
    // The other figure is untouched.
    for (const char* slot : names(kLeftFigure).startingClothes) EXPECT_FLOAT_EQ(alphaOf(*mother, slot), 1);
    for (const char* slot : names(kLeftFigure).startingShoes) EXPECT_NE(attachmentOf(*mother, slot), "");
}

TEST_F(DressingRulesTest, ABadRequestChangesNothing) {
    struct Case {
        int category, side, n;
    };
    // Each row breaks one condition: no figure, a category just below and just above the range,
    // item 0 and item 6 on either side of 1 to 5, and a side that is neither figure.
    for (const Case& c : std::vector<Case>{{kDress, kNoFigure, 1},
                                           {-1, kLeftFigure, 1},
                                           {4, kLeftFigure, 1},
                                           {kTop, kLeftFigure, 0},
                                           {kTop, kLeftFigure, 6},
                                           {kTop, 3, 1}}) {
        engine::Log::clear();
        WornFlags worn;
        DressingStep step = FigureDresser::putOn(*mother, worn, c.category, c.side, c.n);
        // A refusal has two signs, a step without an animation and a line in the log.
        EXPECT_TRUE(step.animation.empty());
        EXPECT_TRUE(engine::Log::contains("dressing room: no piece"));
    }
    // Looked at once after the loop, since the mother is not reloaded between rows and clothes
    // hidden by a bad request would not be brought back by a reload.
    for (const char* slot : names().startingClothes) EXPECT_FLOAT_EQ(alphaOf(*mother, slot), 1);
}

}  // namespace
