/*
 * Tests labels that show text as a row of pictures, one for each character that has one.
 * Characters are first mapped to picture names; setting a text then builds the row, and the tests
 * read back the sprites' positions, sizes and colours. The formatted label adds counting, where
 * its target text changes at once while an action moves the displayed number there over several
 * frames. Pictures are generated with known sizes, so every expected position can be worked out by
 * hand.
 */
#include <string>
#include <vector>

#include "AppFrame/JXUtilities.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "AppFrame/KLImageLabelSpriteFromTo.h"
#include "AppFrameFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/Fixtures.h"

using engine::Color4B;

namespace {
// The expected positions in the layout tests are built on this width, so changing it means working
// them out again.
constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 30;

class PictureLabelTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        // Without substitutes a file that is not there stays a failed load, which the test for
        // missing pictures depends on. The setting is global, so TearDown turns it back on.
        engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
        for (int d = 0; d <= 9; ++d)
            resources.addPng("d" + std::to_string(d) + ".png", kDigitWidth, kDigitHeight, Color4B::WHITE);
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->setPlaceholdersEnabled(true);
        AppFrameTest::TearDown();
    }
    // A label starts without these mappings, so this has to run before a text is set if its digits
    // are to get pictures.
    static void mapDigits(KLImageLabelSprite* label) {
        for (int d = 0; d <= 9; ++d) {
            const std::string c(1, static_cast<char>('0' + d));
            label->mapTextWithImageName(c.c_str(), ("d" + std::to_string(d) + ".png").c_str());
        }
    }
    // Returns the x position of each picture in row order, which is enough to check alignment and
    // spacing.
    static std::vector<float> xs(const KLImageLabelSprite* label) {
        std::vector<float> out;
        for (engine::Sprite* p : label->getImagePictures()) out.push_back(p->getPositionX());
        return out;
    }
    fixtures::TempResourceRoot resources;
};
}  // namespace

TEST_F(PictureLabelTest, RowLayoutByAlignment) {
    struct Case {
        int alignment;
        float space;
        std::vector<float> expected;
    };
    // Each picture takes its width plus the space, including the last one. With space 2 that is 22
    // each and 44 in total, so a centred row starts at -22. With space 0 the total is 40, and a
    // right-aligned row starts at -40 and ends at 0.
    const Case cases[] = {
        {kKLImageLabelLeft, 2, {0, 22}},
        {kKLImageLabelCenter, 2, {-22, 0}},  // total 44
        {kKLImageLabelRight, 0, {-40, -20}},
        {5, 0, {-40, -20}},  // any other value is right alignment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        KLImageLabelSprite* label = KLImageLabelSprite::node();
        mapDigits(label);
        label->setTextWithSpace("42", c.space, kKLImageLabelFromFile, c.alignment);
        EXPECT_EQ(label->getImageLabelCount(), 2u);
        EXPECT_EQ(label->getChildrenCount(), 2u);
        EXPECT_EQ(xs(label), c.expected);
        EXPECT_EQ(label->getText(), "42");
        EXPECT_EQ(label->getSpace(), c.space);
    }
}

TEST_F(PictureLabelTest, OneCharacterStoresNoSpaceButIsLaidOutWithTheGivenOne) {
    KLImageLabelSprite* label = KLImageLabelSprite::node();
    mapDigits(label);
    label->setFileType(kKLImageLabelFromFile);
    label->setAlignment(kKLImageLabelCenter);
    label->setTextWithSpace("7", 4, kKLImageLabelFromFile, kKLImageLabelCenter);
    // A single character has no gap to keep, so 0 is stored, although this row was still laid out
    // with 4.
    EXPECT_EQ(label->getSpace(), 0);
    EXPECT_EQ(xs(label), std::vector<float>{-12});  // -(20 + 4) / 2
    label->setText("42");
    // setText takes no space and uses the stored 0: two pictures make 40, so the centred row
    // starts at -20.
    EXPECT_EQ(xs(label), (std::vector<float>{-20, 0}));
}

TEST_F(PictureLabelTest, PicturesTakeTheStoredAnchorAndTheLabelKeepsItsOwn) {
    KLImageLabelSprite* label = KLImageLabelSprite::node();
    mapDigits(label);
    // Set before the text, since the pictures take the anchor over when the row is built. The
    // label itself stays at zero.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2::ZERO);
    label->setTextWithSpace("10", 0, kKLImageLabelFromFile, kKLImageLabelLeft);
    for (engine::Sprite* p : label->getImagePictures()) EXPECT_EQ(p->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(PictureLabelTest, ColourReachesOnlyThePicturesOfTheRowThen) {
    KLImageLabelSprite* label = KLImageLabelSprite::node();
    mapDigits(label);
    label->setTextWithSpace("12", 0, kKLImageLabelFromFile, kKLImageLabelLeft);
    const engine::Color3B grey(50, 50, 50);
    label->setColor(grey);
    for (engine::Sprite* p : label->getImagePictures()) EXPECT_EQ(p->getColor(), grey);
    // A new text builds new sprites, and these start white: the label does not apply the earlier
    // colour again.
    label->setText("3");
    EXPECT_EQ(label->getImagePictures().at(0)->getColor(), engine::Color3B::WHITE);
}

TEST_F(PictureLabelTest, UnmappedOrMissingPicturesAreLeftOutWithALogLine) {
    KLImageLabelSprite* label = KLImageLabelSprite::node();
    mapDigits(label);
    label->mapTextWithImageName("-", "minus-not-shipped.png");
    // Of the four characters, the minus is mapped to a file that does not exist and the x is not
    // mapped at all, so only 4 and 2 get pictures.
    label->setTextWithSpace("-4x2", 0, kKLImageLabelFromFile, kKLImageLabelLeft);
    EXPECT_EQ(label->getImageLabelCount(), 2u);
    EXPECT_TRUE(engine::Log::contains("no picture for 'x'"));
    EXPECT_TRUE(engine::Log::contains("minus-not-shipped.png"));
    // The text keeps all four characters, so its length can differ from the picture count.
    EXPECT_EQ(label->getText(), "-4x2");
}

TEST_F(PictureLabelTest, NamedFramesServeWhenTheFileTypeIsNotZero) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("d1.png");
    ASSERT_NE(texture, nullptr);
    // The frame covers 8 x 8 of the larger texture, so its width shows that the named frame was
    // used and not the whole file.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), "one-frame");
    KLImageLabelSprite* label = KLImageLabelSprite::node();
    label->mapTextWithImageName("1", "one-frame");
    label->setTextWithSpace("11", 1, kKLImageLabelFromFrame, kKLImageLabelLeft);
    // 8 wide plus a space of 1 puts the second picture at 9.
    EXPECT_EQ(xs(label), (std::vector<float>{0, 9}));
    // The frame cache is shared by the process, so the name would otherwise remain for later
    // tests.
    engine::SpriteFrameCache::getInstance()->reset();
}

TEST_F(PictureLabelTest, TheSameTextDoesNotRebuildTheRow) {
    KLImageLabelSpriteFormated* label = KLImageLabelSpriteFormated::create(kKLImageLabelFromFile, kKLImageLabelLeft, 6,
                                                                           2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getMaxLength(), 6u);
    EXPECT_EQ(label->getRemainder(), 2u);
    mapDigits(label);
    label->setText("88");
    // Remembers the sprite itself: a rebuilt row would hold a different object, even though it
    // looked the same.
    engine::Sprite* first = label->getImagePictures().at(0);
    label->setText("88");
    label->displayString("88");
    EXPECT_EQ(label->getImagePictures().at(0), first);
}

TEST_F(PictureLabelTest, CountingRunsFromTheLastTargetToTheNewOne) {
    // The label is added to a running scene so that step() drives its count action.
    engine::Scene* scene = runScene();
    KLImageLabelSpriteFormated* label = KLImageLabelSpriteFormated::create(kKLImageLabelFromFile, kKLImageLabelLeft, 0,
                                                                           0);
    mapDigits(label);
    scene->addChild(label);

    // The second argument is the duration in seconds, and a value above 0 starts a count instead
    // of showing the number at once.
    label->setText("150", 1.0f);
    EXPECT_EQ(label->getText(), "150") << "the target changes at once";
    auto* count = dynamic_cast<KLImageLabelSpriteFromTo*>(
        label->getActionByTag(KLImageLabelSpriteFormated::kCountActionTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getStartValue(), 0) << "an empty target counts from 0";
    EXPECT_EQ(count->getEndValue(), 150);

    step(30);  // half way
    // The qualified call reads the base class's text, which is the number on screen: 30 of 60
    // frames give 150 * 0.5 = 75. The label's own getText() already returns the target.
    EXPECT_EQ(label->KLImageLabelSprite::getText(), "75");
    label->setText("150", 1.0f);
    EXPECT_EQ(label->getActionByTag(KLImageLabelSpriteFormated::kCountActionTag), count)
        << "the same number changes nothing";

    label->setText("200", 1.0f);
    // Looked up again by tag, because a new target replaces the action and the old pointer may no
    // longer be valid.
    count = dynamic_cast<KLImageLabelSpriteFromTo*>(label->getActionByTag(KLImageLabelSpriteFormated::kCountActionTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getStartValue(), 150) << "from the target, not from the number on screen";
    // One running action means the earlier count was stopped; two would both be writing to the
    // label.
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
    step(60);
    EXPECT_EQ(label->KLImageLabelSprite::getText(), "200");
    EXPECT_EQ(label->getImageLabelCount(), 3u);
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);

    // A duration of 0 shows the number straight away, with no step needed.
    label->setText("7", 0);
    EXPECT_EQ(label->KLImageLabelSprite::getText(), "7");
}

TEST_F(PictureLabelTest, CountingWorksOutTheValueInSinglePrecision) {
    engine::Scene* scene = runScene();
    KLImageLabelSpriteFormated* label = KLImageLabelSpriteFormated::create(kKLImageLabelFromFile, kKLImageLabelLeft, 0,
                                                                           0);
    scene->addChild(label);
    // 2^24 + 1 has no float of its own: the count ends one short of it.
    auto* count = KLImageLabelSpriteFromTo::create(0.5f, 0, 16777217);
    label->runAction(count);
    // 30 frames are the whole 0.5 s, so the value read next is the final one.
    step(30);
    EXPECT_EQ(label->KLImageLabelSprite::getText(), "16777216");

    // Reversing swaps the two ends and keeps the duration, so 3 to 9 becomes 9 to 3.
    auto* back = dynamic_cast<KLImageLabelSpriteFromTo*>(KLImageLabelSpriteFromTo::create(1, 3, 9)->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getStartValue(), 9);
    EXPECT_EQ(back->getEndValue(), 3);
    EXPECT_FLOAT_EQ(back->getDuration(), 1);
}

TEST_F(PictureLabelTest, DigitLabelFactoriesMapTheirPictureSets) {
    // Each picture is as wide as its number plus ten, so the row's widths tell which was used.
    for (int n = 0; n <= 10; ++n) {
        // Runs to 10 because the gold set has its pictures one higher than the digits they show.
        resources.addPng("ui_sz_" + std::to_string(n) + ".png", 10 + n, 10, Color4B::WHITE);
        resources.addPng("ui_gold_" + std::to_string(n) + ".png", 10 + n, 10, Color4B::WHITE);
    }
    auto widths = [](KLImageLabelSprite* label) {
        std::vector<float> out;
        for (engine::Sprite* p : label->getImagePictures()) out.push_back(p->getContentSize().width);
        return out;
    };
    KLImageLabelSpriteFormated* level = JXUtilities::font_gk_number(kKLImageLabelFromFile, kKLImageLabelLeft, 3, 0);
    ASSERT_NE(level, nullptr);
    level->setText("0159");
    // Digit n uses picture n, so 0, 1, 5 and 9 are 10, 11, 15 and 19 wide.
    EXPECT_EQ(widths(level), (std::vector<float>{10, 11, 15, 19}));

    KLImageLabelSpriteFormated* coins = JXUtilities::font_coins_number(kKLImageLabelFromFile, kKLImageLabelRight, 3, 0);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getAlignment(), kKLImageLabelRight);
    coins->setText("0159");
    // Digit n uses picture n + 1: 0 takes picture 1, which is 11 wide, and 9 takes picture 10,
    // which is 20 wide.
    EXPECT_EQ(widths(coins), (std::vector<float>{11, 12, 16, 20})) << "gold pictures run from 1 to 10";
}
