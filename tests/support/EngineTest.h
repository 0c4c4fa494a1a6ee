// The fixture for engine tests: a clean director before and after each test, frame stepping at
// 60 frames a second, and touch helpers in design points.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/PictureWriter.h"
#include "engine/scene/Scene.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Random::seed(engine::Random::kDefaultSeed);  // tests repeat exactly
        engine::Log::setEcho(false);
        director()->reset();
        engine::Log::clear();
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // As the host does, each frame waits for the pictures still being written, so a save's
    // callback comes in the frame after the one that saved, every run.
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::PictureWriter::instance().waitUntilIdle();
            director()->mainLoop(kFrame);
        }
    }
    // Steps until `done` holds, at most `limit` frames; whether it came to hold. A wait that is
    // written as ASSERT_TRUE(stepUntil(...)) fails with its message instead of hanging the binary.
    static bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step();
        return done();
    }
    // Runs a fresh scene at once and returns it.
    static engine::Scene* runScene() {
        engine::Scene* s = engine::Scene::create();
        director()->runWithScene(s);
        return s;
    }
    static void touch(int id, const engine::Vec2& designPoint, engine::TouchPhase phase) {
        director()->queueTouch(id, director()->convertToUI(designPoint), phase);
    }
    // Began, then ended, each in its own frame.
    static void tap(const engine::Vec2& designPoint, int id = 1) {
        touch(id, designPoint, engine::TouchPhase::Began);
        step();
        touch(id, designPoint, engine::TouchPhase::Ended);
        step();
    }
};
