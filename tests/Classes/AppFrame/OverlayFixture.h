// The fixture of the offer bar, the shortcut offer and the badges: the application-frame fixture
// with a running scene, a notification node as launch makes it, and a record of the Java calls.
#pragma once

#include "AppFrame/GameSharedService.h"
#include "AppFrameFixture.h"
#include "engine/scene/Node.h"
#include "support/JavaCallRecorder.h"

#include <string>

class OverlayTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        scene = runScene();
        root = engine::Node::create();
        director()->setNotificationNode(root);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
    }

    // Analytics events of one name sent so far.
    int events(const std::string& name) const {
        int n = 0;
        for (const auto& call : java.calls())
            n += call.method == "logFlurryEvent" && !call.args.empty() && call.args[0] == name;
        return n;
    }
    int effects(const std::string& file) const {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance().events())
            n += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == file;
        return n;
    }
    size_t holders() const { return root->getChildren().size(); }

    engine::Scene* scene = nullptr;
    engine::Node* root = nullptr;
    JavaCallRecorder java;
};
