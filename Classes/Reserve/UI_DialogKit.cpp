/*
 * Small helpers the dialogs call while opening, labelling and closing; they keep no state between
 * calls.
 */
#include "Reserve/UI_DialogKit.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace UI_DialogKit {

const char* const kClickSound = "sub_button.mp3";

Vec2 boardCentre() { return Vec2(kSizeDevice.width * kBoardX, kSizeDevice.height * kBoardY); }

void popIn(Node* board) {
    if (!board) return;
    board->setScale(kBoardStartScale);
    // The board ends at scale 1 whatever scale it had before, because the start scale overwrites
    // it.
    board->runAction(ScaleTo::create(kBoardPopSeconds, 1.0f));
}

void playClick() { AudioEngine::getInstance().playEffect(kClickSound, false, 1.0f, 0.0f, 1.0f); }

KLImageLabelSpriteFormated* numberedDigits(const char* prefix, const std::string& text, const Vec2& pictureAnchor) {
    // The 1 is the picture number of digit 0, so the text "07" uses pictures 1 and 8.
    KLImageLabelSpriteFormated* label = JXUtilities::digitPictureLabel(prefix, 1, kKLImageLabelFromFile,
                                                                       kKLImageLabelLeft, 0, 0);
    if (!label) return nullptr;
    label->setAnchorPoint(pictureAnchor);
    label->setText(text);
    return label;
}

void closeWithClick(Node* dialog) {
    playClick();
    // The dialog must not be null, and callers should not touch it afterwards, since leaving the
    // parent may drop its last reference.
    dialog->removeFromParentAndCleanup(true);
}

}  // namespace UI_DialogKit
