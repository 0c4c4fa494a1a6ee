/*
 * Holds the constant tables for clothes and figures, and the small lookups that turn an index, tag
 * or touched figure into a name, tag or position. Nothing here changes at run time. The lookups
 * that search or select report a miss with null or -1, while those that build a tag, picture or
 * key index the table directly and need a valid category.
 */
#include "Story/DressingRoomTables.h"

#include "engine/base/StringUtils.h"

namespace DressingRoom {

namespace {
constexpr float kTrayHeight = 0.08f;
}

// Rows follow the Category enum, which indexes them. Base tags lie 10 apart and a category uses 5,
// so the tag ranges cannot overlap.
const CategoryInfo kCategories[kCategoryCount] = {
    {"dress", "dressup_ui_1.png", "dressup_ui_2.png", false, +1, "photo_hz_sl_lyq_%d.png", 5010, false,
     "TOV_DRESSED_UNLCOK_LIANYIQUN_NV_"},
    {"top", "dressup_ui_3.png", "dressup_ui_4.png", false, -1, "photo_hz_sl_sy_%d.png", 5020, false,
     "TOV_DRESSED_UNLCOK_SHANGYI_NV_"},
    {"trousers", "dressup_ui_5.png", "dressup_ui_6.png", true, +1, "photo_hz_sl_kz_%d.png", 5030, true,
     "TOV_DRESSED_UNLCOK_KUZI_NV_"},
    {"shoes", "dressup_ui_7.png", "dressup_ui_8.png", true, -1, "photo_hz_sl_xz_%d.png", 5040, true,
     "TOV_DRESSED_UNLCOK_XIEZI_NV_"},
};

// The left figure comes first. Its names cannot be derived from the right one's by swapping a
// digit: rw2_jiajufu_top stands against rw1_jiajufu_up.
const FigureNames kFigures[2] = {
    {"L_",
     {"rw2_jiajufu_down", "rw2_jiajufu_top", "rw2_jiajuxiu_z", "rw2_jiajuxiu_y"},
     {"rw2_xie_y", "rw2_xie_z"},
     "rw2_hz_neiyi_1",
     "rw2_hz_neiyi_2",
     "dressup_lyq_2",
     {"dressup_dress_z_2", "dressup_lyq_youxiu_2"},
     "dressup_sz_2",
     {"dressup_sz_z_2", "dressup_sz_youxiu_2"},
     "dressup_xz_z",
     "dressup_xz_datuiy_2",
     "dressup_xz_datui_z_2",
     "dressup_xz_kudang_z",
     {"dressup_xz_y_2", "dressup_xz_z_2"},
     {"photo_3_hz_dress_z", "photo_3_hz_top_z", "photo_3_hz_down_z", "photo_3_hz_shose_z"}},
    {"R_",
     {"rw1_jiajufu_down", "rw1_jiajufu_up", "rw1_jiajuxiu_z", "rw1_jiajuxiu_y"},
     {"rw1_xie_y", "rw1_xie_z"},
     "rw1_hz_neiyi_1",
     "rw1_hz_neiyi_2",
     "dressup_lyq_1",
     {"dressup_dress_z_1", "dressup_lyq_youxiu_1"},
     "dressup_sz_1",
     {"dressup_sz_z_1", "dressup_sz_youxiu_1"},
     "dressup_xz_y",
     "dressup_xz_datuiy_1",
     "dressup_xz_datui_z_1",
     "dressup_xz_kudang_y",
     {"dressup_xz_y_1", "dressup_xz_z_1"},
     {"photo_3_hz_dress_y", "photo_3_hz_top_y", "photo_3_hz_down_y", "photo_3_hz_shose_y"}},
};

const ArrowPlaces kArrowPlaces[kCategoryCount] = {
    {{"rw2_duzi", {30, 30}}, {"rw1_duzi", {-30, -30}}},
    {{"home_yinfu_8", {0, 5}}, {"home_yinfu_4", {0, -10}}},
    {{"rw2_datui_y", {15, -10}}, {"rw1_datui_y", {-15, -20}}},
    {{"rw2_foot_y_4", {0, 0}}, {"rw1_foot_y_2", {0, -10}}},
};

// Each entry must equal what partName builds, an unlockPrefix plus a partLetter; the order differs
// from kCategories, with tops before dresses.
const char* const kDressChoiceParts[kDressChoicePartCount] = {
    "TOV_DRESSED_UNLCOK_SHANGYI_NV_L_",   "TOV_DRESSED_UNLCOK_SHANGYI_NV_R_", "TOV_DRESSED_UNLCOK_LIANYIQUN_NV_L_",
    "TOV_DRESSED_UNLCOK_LIANYIQUN_NV_R_", "TOV_DRESSED_UNLCOK_KUZI_NV_L_",    "TOV_DRESSED_UNLCOK_KUZI_NV_R_",
    "TOV_DRESSED_UNLCOK_XIEZI_NV_L_",     "TOV_DRESSED_UNLCOK_XIEZI_NV_R_",
};

const CategoryInfo* category(int index) { return index >= 0 && index < kCategoryCount ? &kCategories[index] : nullptr; }

const FigureNames* figure(int hitFigure) {
    if (hitFigure == kLeftFigure) return &kFigures[0];
    if (hitFigure == kRightFigure) return &kFigures[1];
    return nullptr;
}

// Tag 5023 is 13 past the dress base but 3 past the top base, so it gives category 1; 5015 falls
// in a gap and gives -1.
int categoryOfTag(int tag) {
    for (int c = 0; c < kCategoryCount; ++c) {
        int index = tag - kCategories[c].baseTag;
        if (index >= 0 && index < kItemsPerCategory) return c;
    }
    return -1;
}

int itemIndexOfTag(int tag) {
    int c = categoryOfTag(tag);
    return c < 0 ? -1 : tag - kCategories[c].baseTag;
}

int itemTag(int category, int itemIndex) { return kCategories[category].baseTag + itemIndex; }

std::string itemPicture(int category, int itemIndex) {
    return engine::StringUtils::format(kCategories[category].itemPicture, itemIndex + 1);
}

// Items sit in the middle of five equal columns: in a window 1000 wide, item 0 is at x = 100 and
// item 4 at 900.
engine::Vec2 homeSpot(int itemIndex, const engine::Size& window) {
    return {window.width / kItemsPerCategory * (itemIndex + 0.5f), kTrayHeight * window.height};
}

bool isLockedByDefault(int itemIndex) { return itemIndex >= kFirstLockedIndex; }

// Keys count from 0 but pictures from 1: shoes item 2 has a key ending in XIEZI_NV_2 and the
// picture photo_hz_sl_xz_3.png. Changing either count would break the match with saved flags or
// picture files.
std::string unlockKey(int category, int itemIndex) { return numbered(kCategories[category].unlockPrefix, itemIndex); }

// Without a valid figure the result is the bare category prefix.
std::string partName(int category, int hitFigure) {
    const FigureNames* f = figure(hitFigure);
    return std::string(kCategories[category].unlockPrefix) + (f ? f->partLetter : "");
}

std::string numbered(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace DressingRoom
