// The doctor who greets the player when a stage's gate has just opened: a welcome talk
// (AppFrame/WelcomeTalk.h) whose speaker talks for 4 s (two mouth frames).
//
//   TOV_WelcomePeopleTalkDelegate::closeLevelTipAlert()   once, when the pop-up is touched away
//   TOV_WelcomePeopleTalk::greetAfterUnlock(popUpLayer, person, listener)
//                                          what a stage does when its gate opened: the outcome
//                                          cleared, the doctor added at the pop-up z-order
//   TOV_WelcomePeopleTalk::create(person, firstFlag, secondFlag)   the flags pick the text picture
//   setWelcomePlepleTalkDelegate(listener)   not owned; may stay null
//   the tests reach the doctor and her mouth through a friend, TOV_WelcomePeopleTalkProbe
#pragma once

#include "AppFrame/WelcomeTalk.h"

class TOV_WelcomePeopleTalkDelegate {
public:
    TOV_WelcomePeopleTalkDelegate() = default;
    virtual void closeLevelTipAlert() = 0;

protected:
    ~TOV_WelcomePeopleTalkDelegate() = default;
};

class TOV_WelcomePeopleTalk : public WelcomeTalk {
public:
    static constexpr float kMouthFrameSeconds = 0.2f;
    static constexpr unsigned kMouthLoops = 10;

    static TOV_WelcomePeopleTalk* greetAfterUnlock(engine::Node* popUpLayer, int person,
                                                   TOV_WelcomePeopleTalkDelegate* listener);
    static TOV_WelcomePeopleTalk* create(int person, bool firstFlag, bool secondFlag);
    virtual bool initWithPerson(int person, bool firstFlag, bool secondFlag);
    void setWelcomePlepleTalkDelegate(TOV_WelcomePeopleTalkDelegate* listener) { _listener = listener; }

protected:
    TOV_WelcomePeopleTalk() = default;
    void addSpeakerParts() override;
    void tellListener() override;

private:
    friend struct TOV_WelcomePeopleTalkProbe;

    engine::Sprite* _mouth = nullptr;
    TOV_WelcomePeopleTalkDelegate* _listener = nullptr;  // not owned
};
