// What the renderer can do, as the game asks it before taking a screenshot.
//
//   Configuration::getInstance()
//   supportsNPOT()        textures of any size: yes (the software renderer does not care)
//   supportsPVRTC()       compressed PVRTC textures: no
//   getMaxTextureSize()   the largest texture side in pixels
#pragma once

namespace engine {

class Configuration {
public:
    static constexpr int kMaxTextureSize = 4096;

    static Configuration& getInstance();

    bool supportsNPOT() const { return true; }
    bool supportsPVRTC() const { return false; }
    int getMaxTextureSize() const { return kMaxTextureSize; }

private:
    Configuration() = default;
};

}  // namespace engine
