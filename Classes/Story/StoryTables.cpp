/*
 * Turns stage numbers and saved progress into the file names, positions and unlock answers the
 * story screens use. Nothing here keeps state: each result depends on the arguments and the
 * constant tables.
 */
#include "Story/StoryTables.h"

#include <cstdio>

namespace StoryTables {

namespace {

// The format must take exactly one int. Results longer than 63 characters are cut off.
std::string numbered(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// Map buttons fill the picture's corners, except stage 3, which sits left of stage 4.
constexpr float kStage3Right = 430;
constexpr float kStage3FromTop = 826;
constexpr float kStage4FromTop = 816;

struct DisplayBackground {
    int sceneId;
    const char* picture;
};
constexpr DisplayBackground kDisplayBackgrounds[] = {
    {1, "ui_bg_1.jpg"}, {2, "ui_bg_4.jpg"}, {3, "ui_bg_3.jpg"}, {4, ""}, {5, "ui_bg_2.jpg"}, {6, "hs_bg_2.jpg"},
};
constexpr const char* kDefaultDisplayBackground = "BJ000.jpg";

}  // namespace

// Gaps do not matter: with flags 1 and 5 set the result is 5. An empty function counts as nothing
// passed.
int highestStagePassed(const std::function<bool(int stage)>& isPassed) {
    if (!isPassed) return 0;
    for (int stage = kHighestStageFlag; stage >= 1; --stage)
        if (isPassed(stage)) return stage;
    return 0;
}

bool isStageOpen(int stage, int highestPassed) { return highestPassed >= stage - 1; }

// With 2 stages passed the arrow marks stage 3. With 6 or 7 passed there is no next stage, so the
// result is 0.
int arrowStage(int highestPassed, int personIndex, int savedPersonIndex) {
    if (personIndex > savedPersonIndex) return 0;
    if (highestPassed >= kStageCount) return 0;
    return highestPassed + 1;
}

std::string mapButtonPicture(int stage, bool disabled) {
    return numbered(disabled ? "map_mhg_%d_2.png" : "map_mhg_%d_1.png", stage);
}

MapButtonPlace mapButtonPlace(int stage, const engine::Size& map) {
    const float w = map.width, h = map.height;
    switch (stage) {
        case 1: return {{0, 1}, {0, h}};
        case 2: return {{1, 1}, {w, h}};
        // Measured from the top, while y grows upwards: on a map 1000 high, stage 3 has its lower
        // edge at 174 and stage 4 at 184.
        case 3: return {{1, 0}, {kStage3Right, h - kStage3FromTop}};
        case 4: return {{1, 0}, {w, h - kStage4FromTop}};
        case 5: return {{0, 0}, {0, 0}};
        case 6: return {{1, 0}, {w, 0}};
        default: return {{0, 0}, {0, 0}};
    }
}

// The card's pictures are numbered one past the stage: picture 1 is the card's own background.
std::string introStagePicture(int stage) { return numbered("ui_smt_%d.png", stage + 1); }
std::string introStageName(int stage) { return numbered("ui_smwz_%d.png", stage); }

std::string displayBackground(int sceneId) {
    // Picture numbers do not follow scene ids, so the table is searched: id 2 gives ui_bg_4.jpg.
    for (const auto& entry : kDisplayBackgrounds)
        if (entry.sceneId == sceneId) return entry.picture;
    return kDefaultDisplayBackground;
}

}  // namespace StoryTables
