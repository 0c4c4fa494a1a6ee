/*
 * Turns a character number into a picture, hands that sprite to the shared talk as its speaker,
 * and passes the end of the talk on to the listener.
 */
#include "Reserve/UI_WelcomePeopleTalk.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kCharacterFormat = "ui_smtr_%d.png";
// Pictures and placing handed to initTalk; only the speaker's picture depends on the index.
const WelcomeTalk::Look kLook{"MiniGameTip/ui_dhk.png",
                              Vec2(234, 408),
                              {"MiniGameTip/ui_dhnr3.png", 0.52f},
                              {"MiniGameTip/ui_dhnr1.png", 0.53f},
                              {"MiniGameTip/ui_dhnr2.png", 0.52f}};
}  // namespace

UI_WelcomePeopleTalk* UI_WelcomePeopleTalk::create(int index, bool firstFlag, bool secondFlag) {
    auto* talk = new (std::nothrow) UI_WelcomePeopleTalk();
    if (talk && talk->initWithIndex(index, firstFlag, secondFlag)) {
        talk->autorelease();
        return talk;
    }
    delete talk;
    return nullptr;
}

bool UI_WelcomePeopleTalk::initWithIndex(int index, bool firstFlag, bool secondFlag) {
    _secondFlag = secondFlag;
    _listener = nullptr;
    // Index 3 gives "ui_smtr_3.png"; the number is not checked against a range, so an unknown one
    // shows up as a missing picture.
    const std::string picture = StringUtils::format(kCharacterFormat, index);
    Sprite* character = Sprite::create(picture);
    // A missing picture is only logged here; initTalk receives the null speaker and its result
    // decides whether create succeeds.
    if (!character) log("welcome talk: no character picture \"%s\"", picture.c_str());
    return initTalk(character, firstFlag, secondFlag, kLook);
}

void UI_WelcomePeopleTalk::tellListener() {
    if (_listener) _listener->closeLevelTipAlert();
}
