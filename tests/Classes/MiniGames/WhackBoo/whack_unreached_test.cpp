// The whack operations that no part of the game calls: the wave-slot tests, the type table, the
// random slot for an item, the pair test of two items and the rebuilt holes.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/MiniGames/WhackBoo/WhackFixture.h"

namespace {

// Calls these operations directly on a game that has been built but not started. Before each test
// the slots get a fixed pattern of types, so the answers can be worked out by hand; a test that
// needs another pattern changes the slots itself.
class WhackUnreachedTest : public WhackTest {
protected:
    void SetUp() override {
        WhackTest::SetUp();
        // The slots belong to the game, so it has to be built before they are filled.
        build();
        // Slot i asks for type i % 5: the even slots 0, 2, 4, 6, 8 hold 0, 2, 4, 1, 3.
        for (size_t i = 0; i < game->getSlots().size(); ++i)
            game->getSlots().at(i)->type = static_cast<whackType>(i % 5);
    }
};

// The count is a limit, not an index: type 2 sits in slot 2 and is found with count 3 but not with
// 2. Slot 8 holds 8 % 5 = 3, found only from count 9 on, and a count of 100 is held to the nine
// slots.
TEST_F(WhackUnreachedTest, ATypeIsSelectedWhenAnEvenSlotBelowTheCountAsksForIt) {
    const struct {
        int type, count;
        bool selected;
    } cases[] = {
        {0, 1, true}, {2, 2, false}, {2, 3, true}, {1, 6, false},  // slot 1 is odd
        {1, 7, true}, {3, 8, false}, {3, 9, true}, {0, 100, true}, {kWhackNoType, 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game->bPicSelected(c.type, c.count), c.selected) << "type " << c.type << ", count " << c.count;
}

TEST_F(WhackUnreachedTest, TheTypeTableHoldsOnlyFreeEntriesAfterAReset) {
    game->resetCardTypeInfo();
    for (int t : game->getSpriteTypes()) EXPECT_EQ(t, MiniGameWhackBooLayer::kNoSpriteType);
    EXPECT_TRUE(game->bTypeSelected(MiniGameWhackBooLayer::kNoSpriteType));
    EXPECT_FALSE(game->bTypeSelected(0));
}

TEST_F(WhackUnreachedTest, AnItemTakesTheTypeOfTheOnlySlotNotYetTaken) {
    // With a single slot left free the random choice has just one outcome: slot 4, which asks for
    // type 4, the bomb.
    for (whackSelectState* slot : game->getSlots()) slot->taken = true;
    whackSelectState* free = game->getSlots().at(4);
    free->taken = false;
    MiniGameWhackItem* it = item(0);
    game->initCardInfo(it);
    EXPECT_EQ(it->getType(), kWhackBomb);
    EXPECT_TRUE(free->taken);
    // The call above used up the last slot, so this one must return without searching for ever.
    game->initCardInfo(item(1));
    EXPECT_EQ(item(1)->getType(), kWhackNoType) << "with every slot taken nothing is given";
}

TEST_F(WhackUnreachedTest, TwoItemsArePairedByTheirType) {
    item(0)->initCardPicType(kWhackClock);
    item(1)->initCardPicType(kWhackClock);
    item(2)->initCardPicType(kWhackBomb);
    EXPECT_TRUE(item(0)->isPair(item(1)));
    EXPECT_FALSE(item(0)->isPair(item(2)));
    EXPECT_FALSE(item(0)->isPair(nullptr));
}

TEST_F(WhackUnreachedTest, TheHolesAreBuiltAfreshWithEmptySlots) {
    // Holding references keeps the old holes alive after the rebuild, so they can still be asked
    // for their parent.
    std::vector<engine::RefPtr<engine::Node>> oldHoles;
    for (int i = 0; i < MiniGameWhackBooLayer::kHoles; ++i) oldHoles.emplace_back(game->getHole(i));
    const size_t children = game->getChildrenCount();
    game->restMenu();
    ASSERT_EQ(game->getItems().size(), static_cast<size_t>(MiniGameWhackBooLayer::kHoles));
    EXPECT_EQ(game->getChildrenCount(), children) << "nine holes, not eighteen";
    for (const auto& hole : oldHoles) EXPECT_EQ(hole->getParent(), nullptr);
    for (int i = 0; i < MiniGameWhackBooLayer::kHoles; ++i) {
        EXPECT_EQ(item(static_cast<size_t>(i))->getTag(), i + 1);
        EXPECT_EQ(game->getHole(i)->getParent(), game);
    }
    // The types given before the test must be gone as well, not just the taken marks.
    for (whackSelectState* slot : game->getSlots()) EXPECT_TRUE(slot->isEmpty() && !slot->taken);
}

}  // namespace
