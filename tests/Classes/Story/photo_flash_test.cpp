// The dressing room's photo: after done the lights play, then the camera, and only the camera's
// event flashes the room and sounds the shutter, once. The stand-in mother carries the same event
// in the lights as well, so a flash on any event of that name would show here.
#include <string>

#include "DressingRoomFixture.h"
#include "engine/platform/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

TEST_F(DressingRoomTest, OnlyTheCameraFlashesAndSoundsTheShutterOnce) {
    const auto r = probe(openRoom());
    step(kSettle);
    audio().reset();
    tapNode(r.getDoneItem());
    ASSERT_EQ(r.getFigures()->getCurrent(2)->animationName(), "photo_4_deng_2");
    bool cameraSeen = false;
    int flashFrames = 0;
    for (int frame = 0; frame < 200 && !cameraSeen; ++frame) {
        step();
        const std::string playing = r.getFigures()->getCurrent(2)->animationName();
        if (r.getFlashLayer()->getChildrenCount() > 0) {
            ++flashFrames;
            EXPECT_EQ(playing, "photo_5_camera_2") << "frame " << frame;
        }
        cameraSeen = playing == "photo_5_camera_2" && flashFrames > 0;
    }
    EXPECT_GT(flashFrames, 0) << "the camera flashes";
    step(120);
    int shutters = 0;
    for (const auto& e : audio().events())
        shutters += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == "take_photo.mp3";
    EXPECT_EQ(shutters, 1);
}

}  // namespace
