/*
 * Checks by reference counts that Vector and Map hold one reference per stored element and give it
 * back on erase, replacement and destruction. The alive counter then shows that the last release
 * deletes the item.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Map.h"
#include "engine/base/Vector.h"

namespace {
struct Item : engine::Ref {
    static int alive;
    Item() { ++alive; }
    ~Item() override { --alive; }
};
int Item::alive = 0;
}  // namespace

TEST(Containers, VectorOwnsItsElementsAndCopiesShareThem) {
    Item* a = new Item();  // count 1, ours
    Item* b = new Item();
    {
        engine::Vector<Item*> v;
        v.pushBack(a);
        v.insert(0, b);
        EXPECT_EQ(v.at(0), b);
        EXPECT_EQ(v.getIndex(a), 1);
        engine::Vector<Item*> copy = v;
        // One reference is the test's, one is held by v and one by the copy. Erasing from v drops
        // only v's.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        v.eraseObject(a);
        EXPECT_FALSE(v.contains(a));
        EXPECT_TRUE(copy.contains(a));
        int seen = 0;
        for (Item* i : copy) seen += i ? 1 : 0;
        EXPECT_EQ(seen, 2);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(Item::alive, 0);
}

TEST(Containers, MapReleasesReplacedAndErasedValues) {
    Item* first = new Item();
    Item* second = new Item();
    {
        engine::Map<std::string, Item*> m;
        m.insert("k", first);
        m.insert("k", second);
        // Inserting under a used key released the old value, so only the test's reference is left.
        EXPECT_EQ(first->getReferenceCount(), 1u);
        EXPECT_EQ(m.at("k"), second);
        EXPECT_EQ(m.at("missing"), nullptr);
        m.insert("z", first);
        EXPECT_EQ(m.keys(), (std::vector<std::string>{"k", "z"}));
        m.erase("z");
        EXPECT_EQ(first->getReferenceCount(), 1u);
    }
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
    EXPECT_EQ(Item::alive, 0);
}
