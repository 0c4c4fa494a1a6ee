// The baby clinic's pictures at the sizes its points are set in (the twins 300 by 500, so the
// prompts stand on them; tools about 100 points, so a tool dropped on a prompt meets it), written
// by whatever fixture runs the stage, and the moves a child makes on it.
#pragma once

#include "support/NodeCentre.h"
#include <functional>
#include <string>

#include "Classes/Stages/TOV_BabyClinicSceneProbe.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "Stages/TOV_PromptSp.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace clinic_fixture {

using WritePicture = std::function<void(const std::string& name, int w, int h)>;

inline void writePictures(const WritePicture& write) {
    write("hs_bg_2.jpg", 640, 960);
    write("common/ui_ad.png", 640, 100);
    write("common/ui_gift.png", 90, 90);
    write("ui_done_3.png", 120, 60);
    write("ui_done_4.png", 120, 60);
    write("jiantou 2.png", 30, 40);
    write("hs_bg_3.png", 700, 900);
    write("hs_bg_2.png", 768, 200);
    for (const char* body : {"body_boy_1.png", "body_boy_2.png", "body_girl_1.png", "body_girl_2.png"})
        write(body, 300, 500);
    for (const char* face : {"body_boy_bqyx_1.png", "body_boy_bqyx_2.png", "body_boy_bqzy_1.png", "body_boy_bqzy_2.png",
                             "body_boy_bqzy_3.png", "body_girl_bqyx_1.png", "body_girl_bqyx_2.png",
                             "body_girl_bqzy_1.png", "body_girl_bqzy_2.png", "body_girl_bqzy_3.png"})
        write(face, 100, 60);
    write("zgbb_tool_c_5.png", 300, 100);
    write("ui_zz_4.png", 640, 200);
    write("zgbb_xzt_twj.png", 60, 140);
    write("zgbb_tool_twj_2.png", 60, 140);
    write("zgbb_xzt_c.png", 110, 110);
    write("zgbb_xzt_tzj.png", 140, 110);
    write("zgbb_tool_tzj.png", 400, 300);
    write("zgbb_xzt_np.png", 60, 130);
    write("zgbb_tool_np_2.png", 70, 150);
    write("zgbb_xzt_bz_1.png", 150, 110);
    write("zgbb_xzt_bz_2.png", 150, 110);
    write("hs_bz_1.png", 280, 260);
    write("hs_bz_2.png", 280, 260);
    write("ui_video.png", 40, 30);
    write("common/ui_jt.png", 50, 50);
    write("ui_finger.png", 60, 80);
    write("zgbb_tool_sz_10.png", 200, 100);
    write("zgbb_tool_sz_d.png", 10, 30);
    write("delivery_tool_number_11_19.png", 10, 30);
    write("delivery_tool_number_10.png", 30, 30);
    for (int d = 0; d <= 9; ++d) {
        write("zgbb_tool_sz_" + std::to_string(d) + ".png", 20, 30);
        write("delivery_tool_number_" + std::to_string(d) + ".png", 20, 30);
    }
    for (int n = 1; n <= 4; ++n) write("zgbb_tool_jc_" + std::to_string(n) + ".png", 150, 40);
    for (int n = 1; n <= 8; ++n) write("common/ui_qiqiu_" + std::to_string(n) + ".png", 80, 120);
}

// Where the finger must go, relative to where it grabbed the tool, for the tool to hit the
// prompt over `twin`: the thermometer's tip onto the prompt, any other tool's centre onto it.
inline engine::Vec2 fingerShiftOnto(TOV_BabyClinicSceneProbe stage, KLTouchableSprite* tool, int twin) {
    TOV_PromptSp* prompt = stage->getPrompt(twin);
    if (!prompt || !prompt->getParent()) return engine::Vec2();
    const engine::Vec2 target = prompt->getParent()->convertToWorldSpace(prompt->getPosition());
    const engine::Size s = tool->getContentSize();
    const engine::Vec2 own = tool == stage->getTool(BabyClinic::kThermometer) ? engine::Vec2(18, 68)
                                                                              : engine::Vec2(s.width / 2, s.height / 2);
    return target - tool->convertToWorldSpace(own);
}

using ::worldCentre;

}  // namespace clinic_fixture
