// A particle system: an emitter node that spawns short-lived coloured (textured) squares and
// moves them every frame in its per-frame update.
//
//   ParticleSystem::create(plistFile)        from a particle file; a missing or broken file gives
//                                            an empty system that finishes at once (logged)
//   ParticleSystem::createWithConfig(config, texture)
//   setAutoRemoveOnFinish(bool)              leave the parent once emission is over and none is alive
//   stopSystem() / resetSystem()             stop emitting (the living fade out) / start over
//   isActive()                               still emitting
//   getParticleCount() / getTotalParticles()
//   setPositionType / getPositionType        Free, Relative or Grouped (below)
//   setDuration / setEmissionRate / setTexture / getConfig
//   getParticlePositions()                   where the living particles are, in the node's space
//   drawOn(canvas, nodeToWorld)              each particle as a square of its size, spin and colour;
//                                            draw() calls it with the renderer's canvas
//
// Position types: Free particles stay where they were emitted in the world, whatever the emitter
// or its ancestors do later. Relative particles ignore later moves of the emitter itself but go
// along with its parent. Grouped particles move with the emitter.
// The file's source position is the node's first position. Particles are born at the node's
// origin, spread by the source position variance. Randomness comes from the engine's Random.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"

namespace engine {

class Canvas;

class ParticleSystem : public Node {
public:
    using PositionType = ParticleConfig::PositionType;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    int getTotalParticles() const { return _config.maxParticles; }

    void setPositionType(PositionType type) { _config.positionType = type; }
    PositionType getPositionType() const { return _config.positionType; }
    void setDuration(float seconds) { _config.duration = seconds; }
    float getDuration() const { return _config.duration; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getEmissionRate() const { return _emissionRate; }
    void setTexture(Texture2D* texture) { _texture = texture; }
    Texture2D* getTexture() const { return _texture.get(); }
    const ParticleConfig& getConfig() const { return _config; }

    std::vector<Vec2> getParticlePositions() const;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos;     // from the emission origin, in the node's axes
        Vec2 origin;  // Free: emitter origin in the world at birth; Relative: node position at birth
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float spin = 0, deltaSpin = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    void loadTexture(const std::string& plistFile);
    void emit(int count);
    Particle makeParticle() const;
    void advance(Particle& p, float dt) const;
    Vec2 placeInNode(const Particle& p) const;

    ParticleConfig _config;
    RefPtr<Texture2D> _texture;
    std::vector<Particle> _particles;
    float _emissionRate = 0;
    double _emitCounter = 0;
    double _elapsed = 0;
    bool _active = false;
    bool _autoRemoveOnFinish = false;
};

}  // namespace engine
