// The birth stages' picture swap: a named picture comes with its whole rectangle; no file, or one
// that cannot be read, leaves the sprite as it was.
#include <gtest/gtest.h>

#include "Classes/Stages/StagesFixture.h"
#include "Stages/BirthStageKit.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

class BirthStageKitTest : public StagesTest {};

}  // namespace

TEST_F(BirthStageKitTest, SetPictureTakesANamedPictureWholeAndNoFileChangesNothing) {
    picture("tray.png", 40, 30);
    picture("held.png", 200, 100);
    TextureCache* cache = TextureCache::getInstance();
    const bool placeholders = cache->arePlaceholdersEnabled();
    cache->setPlaceholdersEnabled(false);  // a file that cannot be read is then missing
    struct Case {
        const char* what;
        const char* file;
        bool taken;  // else the sprite keeps its picture and the part it shows
    };
    const Case cases[] = {
        {"a picture", "held.png", true},
        {"no file", nullptr, false},
        {"an empty name", "", false},
        {"a missing file", "nowhere.png", false},
    };
    Texture2D* tray = cache->addImage("tray.png");
    Texture2D* held = cache->addImage("held.png");
    ASSERT_NE(tray, nullptr);
    ASSERT_NE(held, nullptr);
    const Rect part(0, 0, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::createWithTexture(tray);
        ASSERT_NE(sprite, nullptr);
        sprite->setTextureRect(part);
        BirthStageKit::setPicture(sprite, c.file);
        const Rect rect = c.taken ? Rect(Vec2::ZERO, held->getContentSize()) : part;
        EXPECT_EQ(sprite->getTexture(), c.taken ? held : tray);
        EXPECT_EQ(sprite->getTextureRect().origin, rect.origin);
        EXPECT_EQ(sprite->getTextureRect().size, rect.size);
        EXPECT_EQ(sprite->getContentSize(), rect.size);
    }
    BirthStageKit::setPicture(nullptr, "held.png");  // no sprite: nothing to change
    cache->setPlaceholdersEnabled(placeholders);
}
