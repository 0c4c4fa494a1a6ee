/*
 * Keeps the text asked for apart from the text on the row, so a number can count towards its
 * target. Both setText forms compare with _targetText; the timed one starts an action that feeds
 * displayString, which leaves the target alone.
 */
#include "AppFrame/KLImageLabelSpriteFormated.h"

#include <cstdlib>
#include <new>

#include "AppFrame/KLImageLabelSpriteFromTo.h"

KLImageLabelSpriteFormated* KLImageLabelSpriteFormated::create(int fileType, int alignment, unsigned maxLength,
                                                               unsigned remainder) {
    auto* label = new (std::nothrow) KLImageLabelSpriteFormated();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    label->autorelease();
    return label;
}

void KLImageLabelSpriteFormated::setText(const std::string& text) {
    if (text == _targetText) return;
    _targetText = text;
    displayString(text);
}

void KLImageLabelSpriteFormated::setText(const std::string& text, float duration) {
    if (text == _targetText) return;
    if (duration == 0) {
        setText(text);
        return;
    }
    // Read before _targetText is overwritten below. A count from 100 to 200 that is replaced by
    // 300 midway restarts from 200, not from the number on the row.
    const std::string start = _targetText.empty() ? "0" : _targetText;
    stopActionByTag(kCountActionTag);
    if (auto* count = KLImageLabelSpriteFromTo::create(duration, std::atoll(start.c_str()), std::atoll(text.c_str()))) {
        count->setTag(kCountActionTag);
        runAction(count);
    }
    _targetText = text;
}

void KLImageLabelSpriteFormated::displayString(const std::string& text) {
    if (text == _shownText) return;
    // The qualified call is needed: the virtual setText would find the target already equal and
    // draw nothing.
    KLImageLabelSprite::setText(text);
}
