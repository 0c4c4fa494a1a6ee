// What a particle emitter is set to emit: the fields of a particle property list.
//
//   ParticleConfig::fromMap(map, &config)     reads the keys of a particle file; false (with a log
//                                             line) when the map has no usable maxParticles
//   ParticleConfig::Range                     a value and its variance (value +- variance)
//
// Angles are degrees, counter-clockwise from +x (an angle of 90 emits straight up). Colours are
// 0..1 per channel. A finish size of kSameSizeAsStart keeps the start size.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/render/BlendMode.h"

namespace engine {

struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    enum class PositionType { Free, Relative, Grouped };

    static constexpr float kForever = -1.0f;
    static constexpr float kSameSizeAsStart = -1.0f;
    // Bounds what a (possibly corrupt) file may ask for.
    static constexpr int kMaxParticles = 10000;

    struct Range {
        float value = 0;
        float variance = 0;
    };
    struct ColorRange {
        Color4F value;
        Color4F variance;
    };

    int maxParticles = 0;
    float duration = kForever;
    Range life;
    Range angle;
    Range speed;
    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    Vec2 gravity;
    Range radialAccel;
    Range tangentialAccel;
    Range startRadius;  // radius mode: from the maximum radius
    float endRadius = 0;
    Range rotatePerSecond;
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    Range startSize;
    Range finishSize;
    Range startSpin;
    Range finishSpin;
    ColorRange startColor;
    ColorRange finishColor;
    BlendMode blend = BlendMode::Normal;
    std::string textureFileName;
    std::string textureImageData;

    // Particles per second: all of them alive at once once the system is full.
    float emissionRate() const { return life.value > 0 ? static_cast<float>(maxParticles) / life.value : 0.0f; }

    static bool fromMap(const ValueMap& map, ParticleConfig* out, const std::string& source);
};

}  // namespace engine
