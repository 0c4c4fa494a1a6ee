// The tables and rules the story screens share: which stages the map opens, where its arrow
// points, which pictures the intro card shows and which background the display screen lays under
// a finished stage. Pure functions, so the screens keep only their layout and their buttons.
//
//   StoryTables::kStageCount                       six stages on the map
//   highestStagePassed(isPassed)                   the highest stage whose flag is set, from 7 down
//   isStageOpen(stage, highest)                    stage 1 always; stage n once n - 1 is passed
//   arrowStage(highest, person, savedPerson)       the stage the map's arrow marks, 0 for none
//   mapButtonPicture(stage, disabled)              "map_mhg_<n>_1.png" / "map_mhg_<n>_2.png"
//   mapButtonPlace(stage, mapSize)                 anchor and position on the map picture
//   introStagePicture(stage) / introStageName(stage)   the card's picture and title of a stage
//   displayBackground(sceneId)                     the display screen's picture; "" for none
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace StoryTables {

constexpr int kStageCount = 6;
// The flags are read from this stage down; a seventh flag exists in the saved data.
constexpr int kHighestStageFlag = 7;

int highestStagePassed(const std::function<bool(int stage)>& isPassed);
bool isStageOpen(int stage, int highestPassed);
// The next stage to play while fewer than six are passed, and only for a mother the player has
// reached (person index at most the saved one); 0 when the map shows no arrow.
int arrowStage(int highestPassed, int personIndex, int savedPersonIndex);

std::string mapButtonPicture(int stage, bool disabled);

struct MapButtonPlace {
    engine::Vec2 anchor;
    engine::Vec2 position;
};
// In the map picture's own coordinates (its content size, before it is stretched to the window).
MapButtonPlace mapButtonPlace(int stage, const engine::Size& mapSize);

std::string introStagePicture(int stage);
std::string introStageName(int stage);

// Stage 4 has no background picture (""); ids outside 1 to 6 get the default picture.
std::string displayBackground(int sceneId);

}  // namespace StoryTables
