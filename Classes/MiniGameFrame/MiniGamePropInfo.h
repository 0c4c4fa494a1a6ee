// A prize prop of a play: the picture it shows, the settings key its win saves and how many
// boxes the prize box offers. Nothing in the game creates one; the prize screens read it.
//
//   MiniGamePropInfo::create()          one box, empty names
//   setPicName / getPicName, setKeyName / getKeyName, setBoxNum / getBoxNum
#pragma once

#include <string>

#include "engine/base/Ref.h"

class MiniGamePropInfo : public engine::Ref {
public:
    static MiniGamePropInfo* create();

    void setPicName(const std::string& name) { _picName = name; }
    const std::string& getPicName() const { return _picName; }
    void setKeyName(const std::string& name) { _keyName = name; }
    const std::string& getKeyName() const { return _keyName; }
    void setBoxNum(int count) { _boxNum = count; }
    int getBoxNum() const { return _boxNum; }

private:
    MiniGamePropInfo() = default;

    std::string _picName;
    std::string _keyName;
    int _boxNum = 1;
};
