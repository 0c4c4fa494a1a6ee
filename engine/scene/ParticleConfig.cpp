/*
 * Turns a particle property list, already parsed into a ValueMap, into a ParticleConfig. The
 * particle count is checked first; a local config is then filled through small lookup helpers and
 * copied to the caller as the last step. Numbers are read as floats, and the integer codes among
 * them are truncated to pick an enum value.
 */
#include "engine/scene/ParticleConfig.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The blend factor that makes the destination keep its colour: the source is added on top.
constexpr int kBlendOne = 1;

// An absent key is not an error: it reads as the fallback, so a partial file still loads.
float number(const ValueMap& m, const std::string& key, float fallback = 0) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second.asFloat();
}

ParticleConfig::Range range(const ValueMap& m, const std::string& key, const std::string& varianceKey) {
    return {number(m, key), number(m, varianceKey)};
}

// The prefix is joined to fixed endings: "startColor" reads startColorRed for the value and
// startColorVarianceRed for its variance.
ParticleConfig::ColorRange colours(const ValueMap& m, const std::string& prefix) {
    ParticleConfig::ColorRange c;
    c.value = Color4F(number(m, prefix + "Red"), number(m, prefix + "Green"), number(m, prefix + "Blue"),
                      number(m, prefix + "Alpha"));
    c.variance = Color4F(number(m, prefix + "VarianceRed"), number(m, prefix + "VarianceGreen"),
                         number(m, prefix + "VarianceBlue"), number(m, prefix + "VarianceAlpha"));
    return c;
}
}  // namespace

// On failure *out is left untouched, so the caller keeps whatever it held before.
bool ParticleConfig::fromMap(const ValueMap& m, ParticleConfig* out, const std::string& source) {
    const int total = static_cast<int>(number(m, "maxParticles"));
    if (total <= 0) {
        logError("particles: '%s' has no particles to emit (maxParticles)", source.c_str());
        return false;
    }
    ParticleConfig c;
    c.maxParticles = std::min(total, kMaxParticles);
    // The one field whose fallback is not 0: without a duration key, emission has no time limit.
    c.duration = number(m, "duration", kForever);
    c.life = range(m, "particleLifespan", "particleLifespanVariance");
    c.angle = range(m, "angle", "angleVariance");
    c.speed = range(m, "speed", "speedVariance");
    c.mode = static_cast<int>(number(m, "emitterType")) == 1 ? Mode::Radius : Mode::Gravity;
    const int type = static_cast<int>(number(m, "positionType"));
    // Any code other than 1 or 2, or no code, means Free.
    c.positionType = type == 1 ? PositionType::Relative : type == 2 ? PositionType::Grouped : PositionType::Free;
    c.gravity = Vec2(number(m, "gravityx"), number(m, "gravityy"));
    c.radialAccel = range(m, "radialAcceleration", "radialAccelVariance");
    c.tangentialAccel = range(m, "tangentialAcceleration", "tangentialAccelVariance");
    // Radius mode runs from maxRadius to minRadius; the end has no variance, so all particles aim
    // for the same final radius.
    c.startRadius = range(m, "maxRadius", "maxRadiusVariance");
    c.endRadius = number(m, "minRadius");
    c.rotatePerSecond = range(m, "rotatePerSecond", "rotatePerSecondVariance");
    c.sourcePosition = Vec2(number(m, "sourcePositionx"), number(m, "sourcePositiony"));
    c.sourcePositionVariance = Vec2(number(m, "sourcePositionVariancex"), number(m, "sourcePositionVariancey"));
    c.startSize = range(m, "startParticleSize", "startParticleSizeVariance");
    // An absent finish size reads as 0 and the particle shrinks away; keeping the start size takes
    // an explicit -1.
    c.finishSize = range(m, "finishParticleSize", "finishParticleSizeVariance");
    c.startSpin = range(m, "rotationStart", "rotationStartVariance");
    c.finishSpin = range(m, "rotationEnd", "rotationEndVariance");
    c.startColor = colours(m, "startColor");
    c.finishColor = colours(m, "finishColor");
    // Only the destination factor is looked at; every value but one gives normal blending.
    c.blend = static_cast<int>(number(m, "blendFuncDestination")) == kBlendOne ? BlendMode::Additive : BlendMode::Normal;
    auto name = m.find("textureFileName");
    if (name != m.end()) c.textureFileName = name->second.asString();
    auto data = m.find("textureImageData");
    if (data != m.end()) c.textureImageData = data->second.asString();
    *out = c;
    return true;
}

}  // namespace engine
