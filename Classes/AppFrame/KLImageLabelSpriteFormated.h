// A picture-digit label that can count: set to a new number with a duration, it counts from the
// number last asked for to the new one (one count at a time, action tag 1).
//
//   KLImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)
//   setText(text)                 shows the text at once (nothing when it is the target already)
//   setText(text, seconds)        counts to it; 0 s shows it at once
//   getText()                     the target: the last text asked for, whatever the row shows
//   displayString(text)           rebuilds the row when the text differs from the row's
//   setMaxLength / getMaxLength, setRemainder / getRemainder   kept for the owner, not displayed
#pragma once

#include "AppFrame/KLImageLabelSprite.h"

class KLImageLabelSpriteFormated : public KLImageLabelSprite {
public:
    static constexpr int kCountActionTag = 1;

    static KLImageLabelSpriteFormated* create(int fileType, int alignment, unsigned maxLength, unsigned remainder);

    std::string getText() const override { return _targetText; }
    void setText(const std::string& text) override;
    virtual void setText(const std::string& text, float duration);
    virtual unsigned getMaxLength() const { return _maxLength; }
    virtual void setMaxLength(unsigned length) { _maxLength = length; }
    virtual unsigned getRemainder() const { return _remainder; }
    virtual void setRemainder(unsigned remainder) { _remainder = remainder; }

    void displayString(const std::string& text);

protected:
    KLImageLabelSpriteFormated() = default;

    std::string _targetText;
    unsigned _maxLength = 0;
    unsigned _remainder = 0;
};
