// XML property lists (particle files, state tables) read into generic values.
//
//   PropertyList::readMapFromFile(name)       a resource (found through FileUtils) whose top is a dict
//   PropertyList::readVectorFromFile(name)    ... whose top is an array
//   PropertyList::readMapFromString(text)     the same from text in memory
//   PropertyList::readVectorFromString(text)
//
// Elements: dict (key then value, in pairs), array, string, integer, real, true, false; data and
// date are kept as their text. An integer beyond int's range is kept as a double. A missing file,
// malformed XML, an unknown element, a key without a value, a number that does not parse or a top
// of the wrong kind gives an empty result and one log line naming the source.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

class PropertyList {
public:
    static ValueMap readMapFromFile(const std::string& name);
    static ValueVector readVectorFromFile(const std::string& name);
    static ValueMap readMapFromString(const std::string& text);
    static ValueVector readVectorFromString(const std::string& text);
};

}  // namespace engine
