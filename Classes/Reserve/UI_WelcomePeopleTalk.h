// A welcome talk (AppFrame/WelcomeTalk.h) whose speaker is one of the numbered characters.
//
//   UI_WelcomePeopleTalkDelegate::closeLevelTipAlert()   once, when the talk is touched away
//   UI_WelcomePeopleTalk::create(index, firstFlag, secondFlag)
//                       index picks the character "ui_smtr_<index>.png"; the second flag, else the
//                       first, picks the text picture
//   setWelcomePlepleTalkDelegate(listener)   not owned; may stay null
//   getters for tests
#pragma once

#include "AppFrame/WelcomeTalk.h"

class UI_WelcomePeopleTalkDelegate {
public:
    virtual void closeLevelTipAlert() = 0;

protected:
    ~UI_WelcomePeopleTalkDelegate() = default;
};

class UI_WelcomePeopleTalk : public WelcomeTalk {
public:
    static UI_WelcomePeopleTalk* create(int index, bool firstFlag, bool secondFlag);
    virtual bool initWithIndex(int index, bool firstFlag, bool secondFlag);
    void setWelcomePlepleTalkDelegate(UI_WelcomePeopleTalkDelegate* listener) { _listener = listener; }

    engine::Sprite* getCharacter() const { return speaker(); }
    bool getSecondFlag() const { return _secondFlag; }

protected:
    UI_WelcomePeopleTalk() = default;
    void tellListener() override;

private:
    bool _secondFlag = false;
    UI_WelcomePeopleTalkDelegate* _listener = nullptr;  // not owned
};
