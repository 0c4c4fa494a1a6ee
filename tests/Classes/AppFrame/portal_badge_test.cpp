#include <cmath>
#include <string>

#include "AppFrame/JXMoreAppsSprite.h"
#include "AppFrame/JXzantoSprite.h"
#include "OverlayFixture.h"
#include "support/Fixtures.h"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kLetterWidth = 16;
constexpr float kTimeSlack = 1e-3f;  // an action that starts in a frame gets a first step near 0
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 50;

class PortalBadgeTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        for (int i = 1; i <= JXzantoSprite::kLetterCount; ++i)
            pictures.addPng("zanto/" + std::to_string(i) + ".png", kLetterWidth, 20, engine::Color4B(200, 0, 0, 255));
        pictures.addPng("zanto/ui_start.png", kButtonWidth, kButtonHeight, engine::Color4B(0, 200, 0, 255));
        pictures.addPng("common/ui_btnn_1.png", 90, 40, engine::Color4B(0, 0, 200, 255));
        // Test with its own writable folder again: the picture root brought one of its own.
        engine::FileUtils::getInstance().setWritablePath(writable());
    }
    // Frames until t seconds after the badge was added.
    void at(double seconds) {
        const int target = static_cast<int>(std::lround(seconds * 60));
        step(target - framesRun);
        framesRun = target;
    }
    // Angle of a letter about the badge's origin.
    static float angleOf(const engine::Sprite* s) { return std::atan2(s->getPosition().y, s->getPosition().x); }

    fixtures::TempResourceRoot pictures;
    int framesRun = 0;
};
}  // namespace

TEST_F(PortalBadgeTest, TheBadgeGrowsInAtOneSecondAndTheLettersWaveInFromLeftToRight) {
    JXzantoSprite* badge = JXzantoSprite::create();
    scene->addChild(badge);
    at(0.98);
    EXPECT_NEAR(badge->getScale(), 0.0f, kTimeSlack);
    at(1.2);
    EXPECT_NEAR(badge->getScale(), 1.0f, kTimeSlack);
    at(1.4);
    EXPECT_NEAR(badge->getScale(), JXzantoSprite::kBadgeRestScale, kTimeSlack);
    for (int k = 0; k < JXzantoSprite::kLetterCount; ++k)
        EXPECT_NEAR(badge->getLetter(k)->getScale(), 0.0f, kTimeSlack) << k;
    // Letter k peaks at 1.5 + 0.1 k and is back at 1 a tenth later.
    at(1.5);
    EXPECT_NEAR(badge->getLetter(0)->getScale(), JXzantoSprite::kLetterPulseScale, kTimeSlack);
    EXPECT_NEAR(badge->getLetter(1)->getScale(), 0.0f, kTimeSlack);
    at(1.6);
    EXPECT_NEAR(badge->getLetter(0)->getScale(), 1.0f, kTimeSlack);
    EXPECT_NEAR(badge->getLetter(1)->getScale(), JXzantoSprite::kLetterPulseScale, kTimeSlack);
    at(2.3);
    EXPECT_NEAR(badge->getLetter(8)->getScale(), JXzantoSprite::kLetterPulseScale, kTimeSlack);
    // Every letter pulses once per 2.5 s.
    at(1.5 + 2.5);
    EXPECT_NEAR(badge->getLetter(0)->getScale(), JXzantoSprite::kLetterPulseScale, kTimeSlack);
    EXPECT_NEAR(badge->getLetter(1)->getScale(), 1.0f, kTimeSlack);
}

TEST_F(PortalBadgeTest, LettersStandOnTheArcLeaningAlongIt) {
    JXzantoSprite* badge = JXzantoSprite::create();
    const float r = JXzantoSprite::kDefaultRadius;
    // Equal letters: the wave is symmetric about the top but for the first letter's half width
    // measured against the 0.8 spacing: 0.1 w / r on each side of the pair sum.
    const float skew = 0.1f * kLetterWidth / r;
    for (int k = 0; k < JXzantoSprite::kLetterCount; ++k) {
        SCOPED_TRACE(k);
        const engine::Sprite* s = badge->getLetter(k);
        EXPECT_NEAR(s->getPosition().length(), r, 1e-3f);
        EXPECT_NEAR(s->getRotation(), (kPi / 2 - angleOf(s)) * 180 / kPi, 1e-3f);
        if (k > 0) {
            EXPECT_LT(angleOf(s), angleOf(badge->getLetter(k - 1)));  // left to right
        }
        const float pair = angleOf(s) + angleOf(badge->getLetter(JXzantoSprite::kLetterCount - 1 - k));
        EXPECT_NEAR(pair, kPi - 2 * skew, 1e-4f);
    }
    EXPECT_LT(badge->getLetter(0)->getPosition().x, 0.0f);
    EXPECT_GT(badge->getLetter(8)->getPosition().x, 0.0f);
    // The neighbours stand 0.8 of a letter apart along the arc.
    EXPECT_NEAR(angleOf(badge->getLetter(3)) - angleOf(badge->getLetter(4)), 0.8f * kLetterWidth / r, 1e-4f);
    EXPECT_EQ(badge->getContentSize(), engine::Size(kButtonWidth, kButtonHeight));  // however far the letters reach
}

TEST_F(PortalBadgeTest, RadiusZeroLaysAStraightRowWithoutAStartButton) {
    JXzantoSprite* row = JXzantoSprite::create(0.5f, 0.0f, 1.4f);
    EXPECT_EQ(row->getStartButton(), nullptr);
    EXPECT_EQ(row->getContentSize(), engine::Size());
    EXPECT_EQ(row->getOffsetAlpha(), 0.5f);
    const float step = 0.8f * kLetterWidth;
    const float total = step * JXzantoSprite::kLetterCount;
    for (int k = 0; k < JXzantoSprite::kLetterCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(row->getLetter(k)->getPosition().x, -total / 2 + step * k + kLetterWidth / 2.0f, 1e-4f);
        EXPECT_EQ(row->getLetter(k)->getPosition().y, 0.0f);
        EXPECT_EQ(row->getLetter(k)->getRotation(), 0.0f);
    }
}

TEST_F(PortalBadgeTest, EitherButtonPlaysTheTapSoundBeforeAskingJava) {
    int soundsBeforeJava = -1;
    setVWJniObserver([&](const VWJniCall& call) {
        if (call.method == "openzantoUrl" || call.method == "showMoreApp") soundsBeforeJava = effects("sub_button.mp3");
    });
    JXzantoSprite* badge = JXzantoSprite::create();
    badge->setPosition(engine::Vec2(200, 300));
    scene->addChild(badge);
    JXMoreAppsSprite* more = JXMoreAppsSprite::create();
    more->setPosition(engine::Vec2(450, 300));
    scene->addChild(more);
    at(1.5);
    tap(engine::Vec2(200, 300));
    EXPECT_EQ(soundsBeforeJava, 1);
    tap(engine::Vec2(450, 300));
    EXPECT_EQ(soundsBeforeJava, 2);
    // A letter is not a button: a tap on the arc above the start button does nothing.
    const engine::Vec2 letter = badge->getLetter(4)->convertToWorldSpace(engine::Vec2(8, 10));
    tap(letter);
    EXPECT_EQ(effects("sub_button.mp3"), 2);
    setVWJniObserver(nullptr);
}

TEST_F(PortalBadgeTest, MoreAppsPulsesEveryTwoPointFourSecondsStartingAtOnce) {
    JXMoreAppsSprite* more = JXMoreAppsSprite::create();
    scene->addChild(more);
    engine::MenuItemImage* button = more->getButton();
    EXPECT_EQ(more->getContentSize(), engine::Size(90, 40));
    EXPECT_EQ(button->getScale(), 1.0f);
    at(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), JXMoreAppsSprite::kPulseBig);
    at(0.3);
    EXPECT_FLOAT_EQ(button->getScale(), JXMoreAppsSprite::kPulseSmall);
    at(2.3);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    at(2.5);
    EXPECT_FLOAT_EQ(button->getScale(), JXMoreAppsSprite::kPulseBig);
    button->setVisible(false);
    more->setMoreAppsMenu(0);
    EXPECT_TRUE(button->isVisible());
}
