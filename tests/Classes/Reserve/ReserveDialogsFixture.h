// The fixture of the reserve dialog tests: the story fixture (clean frame, a resource folder of the
// test's own, a Java call recorder) with the dialogs' pictures written at the sizes the boards are
// laid out in (their buttons stand at board points), a running scene to add dialogs to, and helpers for the coin balance and the click sound.
#pragma once

#include <string>

#include "AppFrame/GameDataService.h"
#include "Classes/Story/StoryFixture.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

class ReserveDialogsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        for (const char* name : {"pgu_ui_wz_1.png", "pgu_ui_wz_3.png", "pgu_ui_wz_4.png", "pgu_ui_wz_6.png"})
            picture(name, 300, 60);
        picture("pgu_ui_tckt.png", 600, 700);
        picture("pgu_ui_sys.png", 200, 200);
        picture("pgu_ui_yst.png", 200, 240);
        picture("pgu_ui_gold.png", 60, 60);
        for (int n = 1; n <= 10; ++n) {
            picture("pgu_ui_szl_" + std::to_string(n) + ".png", 20 + n, 30);
            picture("ui_xsts_gk_" + std::to_string(n) + ".png", 20 + n, 30);
            picture("ui_sz_" + std::to_string(n - 1) + ".png", 20 + n, 30);
        }
        for (const char* name : {"pgu_ui_get_1.png", "pgu_ui_get_2.png"}) picture(name, 220, 80);
        for (const char* name : {"pgu_ui_gbbtn_1.png", "pgu_ui_gbbtn_2.png"}) picture(name, 70, 70);
        picture("ui_gmdk.png", 560, 520);
        for (const char* name : {"ui_gmdj_1.png", "ui_gmdj_2.png"}) picture(name, 260, 100);
        picture("ui_gold.png", 40, 40);
        picture("ui_gmwz_1.png", 460, 200);
        picture("ui_xsts_gk_11.png", 120, 60);
        picture("ui_jbuz_1.png", 600, 560);
        picture("ui_jbuz_6.png", 300, 60);
        picture("ui_wz_1.png", 300, 80);
        picture("ui_wz_2.png", 300, 80);
        for (const char* name : {"ui_gban_1.png", "ui_gban_2.png"}) picture(name, 60, 60);
        picture("ui_tk_mbk.png", 600, 680);
        for (const char* name : {"ui_tk_home_1.png", "ui_tk_home_2.png", "ui_tk_share_1.png", "ui_tk_share_2.png"})
            picture(name, 240, 90);
        picture("ui_xzg.png", 400, 400);
        picture("ui_update_1.png", 300, 120);
        picture("ui_smtr_1.png", 380, 640);
        picture("ui_smtr_2.png", 360, 620);
        picture("MiniGameTip/ui_dhk.png", 300, 200);
        for (const char* name : {"MiniGameTip/ui_dhnr1.png", "MiniGameTip/ui_dhnr2.png", "MiniGameTip/ui_dhnr3.png"})
            picture(name, 200, 100);
        scene = show(engine::Scene::create());
    }

    static void setCoins(int coins) {
        engine::UserDefault::getInstance().setIntegerForKey("My_Coins", coins);
        engine::UserDefault::getInstance().flush();
    }
    static int coins() { return GameDataService::getGameInstance()->getCurrentCoins(); }
    static int clicks() {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance().events())
            n += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == "sub_button.mp3";
        return n;
    }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(picture);
    }
    // The picture names of a digit row, left to right.
    template <class Label>
    static std::vector<engine::Texture2D*> digitTextures(const Label* label) {
        std::vector<engine::Texture2D*> out;
        for (engine::Sprite* s : label->getImagePictures()) out.push_back(s->getTexture());
        return out;
    }
    static std::vector<engine::Texture2D*> textures(std::initializer_list<std::string> names) {
        std::vector<engine::Texture2D*> out;
        for (const std::string& n : names) out.push_back(engine::TextureCache::getInstance()->addImage(n));
        return out;
    }
    // The dialogs of one kind on the running scene.
    template <class T>
    static std::vector<T*> onScene() {
        std::vector<T*> out;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

    engine::Scene* scene = nullptr;
};
