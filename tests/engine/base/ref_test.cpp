/*
 * Checks reference counting by tracking how many objects are alive before and after the
 * autorelease pool drains.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {
struct Counted : engine::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
    ENGINE_CREATE_FUNC(Counted)
};
int Counted::alive = 0;
}  // namespace

TEST(Ref, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    Counted* kept = Counted::create();
    Counted* dropped = Counted::create();
    kept->retain();
    EXPECT_EQ(Counted::alive, 2);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Counted::alive, 1);
    // The pool held the reference from create(), so 2 falls to 1 here: the one taken by retain().
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}
