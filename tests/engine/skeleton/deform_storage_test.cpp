// Posing a deform every frame must not take memory: the blend writes into the slot's offsets.
#include "Fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Counts allocations made while a test asks for it; this binary only. The replacements pair
// malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Every plain form is replaced, so memory from any of them is freed by the matching one.
namespace {
void* counted(std::size_t size) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* countedOrThrow(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return countedOrThrow(size); }
void* operator new[](std::size_t size) { return countedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace engine::skeleton;

class DeformStorageTest : public fixture::SkeletonTest {};

TEST_F(DeformStorageTest, ApplyingADeformAgainTakesNoMemory) {
    Skeleton pose(data);
    const Animation* deform = data->findAnimation("deform");
    ASSERT_TRUE(deform);
    deform->apply(pose, 0.25f, 1);  // the first apply sizes the slot's offsets
    const float* storage = pose.findSlot("cloth")->attachmentVertices.data();
    gAllocations = 0;
    gCounting = true;
    for (float t : {0.0f, 0.5f, 0.75f, 1.0f, 2.0f}) deform->apply(pose, t, 0.5f);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_EQ(pose.findSlot("cloth")->attachmentVertices.data(), storage);
}

TEST_F(DeformStorageTest, BlendedApplyMovesPartWayToTheKeys) {
    Skeleton pose(data);
    const Animation* deform = data->findAnimation("deform");
    deform->apply(pose, 1, 1);
    const float full = pose.findSlot("cloth")->attachmentVertices[2];
    ASSERT_NE(full, 0);
    pose.findSlot("cloth")->attachmentVertices.assign(pose.findSlot("cloth")->attachmentVertices.size(), 0.0f);
    deform->apply(pose, 1, 0.5f);
    EXPECT_FLOAT_EQ(pose.findSlot("cloth")->attachmentVertices[2], full / 2);
}

}  // namespace
