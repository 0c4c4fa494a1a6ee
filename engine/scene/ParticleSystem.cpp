/*
 * Runs an emitter node: it sets itself up from a particle file or a ready config, then each update
 * moves the living particles, drops the expired and emits new ones. Updates are scheduled only
 * between onEnter and onExit, so particles stand still while the node is off the stage. All
 * randomness is rolled at birth in makeParticle; advance then only applies stored velocities and
 * per-second deltas. Drawing and getParticlePositions share placeInNode, which turns a particle's
 * birth origin and offset into node space for the current position type.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/FrameClock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleTextureData.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kHalf = 0.5f;

// Uniform in [-1, 1].
float spread() { return Random::rand01() * 2.0f - 1.0f; }
float vary(const ParticleConfig::Range& r) { return r.value + r.variance * spread(); }
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// One statement per channel fixes the order in which random numbers are used; as constructor
// arguments their order would be unspecified.
Color4F varyColour(const ParticleConfig::ColorRange& c) {
    const float r = unit(c.value.r + c.variance.r * spread());
    const float g = unit(c.value.g + c.variance.g * spread());
    const float b = unit(c.value.b + c.variance.b * spread());
    const float a = unit(c.value.a + c.variance.a * spread());
    return Color4F(r, g, b, a);
}

// Clamping comes before the cast because advance lets colours drift without limits. Rounding is to
// nearest: 0.5 gives 127.5 and so 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(unit(v) * 255.0f)); }

// Keeps the trailing slash, so a file name can be appended directly: "fx/fire.plist" gives "fx/".
// A path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Clockwise rotation by `degrees` with y up, about the origin.
AffineTransform spinBy(float degrees) {
    const float r = degrees * kDegreesToRadians;
    const float c = std::cos(r), s = std::sin(r);
    return {c, -s, s, c, 0, 0};
}
}  // namespace

// A missing or broken file still yields a system, as initWithFile returns true for it; null comes
// back only if allocation or initWithConfig fails.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->initWithConfig(config, texture)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const ValueMap map = PropertyList::readMapFromFile(plistFile);
    ParticleConfig config;
    if (map.empty() || !ParticleConfig::fromMap(map, &config, plistFile)) {
        // An empty system: nothing to emit, so it is over at its first update.
        log("particles: '%s' gives an empty system", plistFile.c_str());
        initWithConfig(ParticleConfig(), nullptr);
        _active = false;
        return true;
    }
    if (!initWithConfig(config, nullptr)) return false;
    // Must follow initWithConfig, which stores the config read here and resets _texture to null.
    loadTexture(plistFile);
    return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    _config = config;
    _texture = texture;
    // Kept apart from the config so that setEmissionRate can change it later. 100 particles living
    // 2 s give 50 per second.
    _emissionRate = config.emissionRate();
    _particles.clear();
    // update never lets the count pass maxParticles, so emitting needs no reallocation after this.
    _particles.reserve(static_cast<size_t>(std::max(0, config.maxParticles)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setPosition(config.sourcePosition);
    resetSystem();
    return true;
}

// Tries the named picture file, then the picture embedded in the particle file, then the cache's
// answer for the bare name. A named file that fails to load therefore still falls back to the
// embedded data.
void ParticleSystem::loadTexture(const std::string& plistFile) {
    const std::string& name = _config.textureFileName;
    TextureCache* cache = TextureCache::getInstance();
    if (!name.empty()) {
        // A picture is looked for beside its particle file first, then through the search paths.
        FileUtils& files = FileUtils::getInstance();
        const std::string folder = folderOf(files.fullPathForFilename(plistFile));
        const std::string beside = folder + name;
        const std::string found = !folder.empty() && files.isFileExist(beside) ? beside : files.fullPathForFilename(name);
        if (!found.empty()) {
            _texture = cache->addImage(found);
            if (_texture) return;
        }
    }
    if (!_config.textureImageData.empty()) {
        // The decoded picture is cached under its name, or under the particle file's when it has
        // none, so later systems with the same key skip the decoding.
        const std::string key = name.empty() ? plistFile : name;
        if (Texture2D* cached = cache->getTextureForKey(key)) {
            _texture = cached;
            return;
        }
        if (Texture2D* decoded = decodeParticleTextureData(_config.textureImageData, plistFile)) {
            _texture = cache->addImage(decoded, key);
            return;
        }
    }
    // Missing everywhere: the cache's placeholder (logged by the cache), or plain squares.
    if (!name.empty()) _texture = cache->addImage(name);
    // A config that names no picture and embeds none draws plain squares by design, so nothing is
    // logged for it.
    if (!_texture && (!name.empty() || !_config.textureImageData.empty())) {
        log("particles: no picture for '%s'; drawing plain squares", plistFile.c_str());
    }
}

// --- life cycle

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Ends emission only; update goes on ageing the living particles until they expire.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _active = _config.maxParticles > 0;
    _elapsed = 0;
    _emitCounter = 0;
    // The old particles are only marked as expired. The next update erases them before it emits,
    // so the restarted system has all its slots free.
    for (Particle& p : _particles) p.timeToLive = 0;
}

void ParticleSystem::update(float dt) {
    // Removal from the parent at the end may drop the last reference; the guard keeps the object
    // alive until this call returns.
    RefGuard keep(this);
    // The living move first; particles born in this frame show where they were born.
    for (Particle& p : _particles) advance(p, dt);
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.timeToLive <= kTimeTolerance; }),
                     _particles.end());

    if (_active && _emissionRate > 0) {
        const double interval = 1.0 / _emissionRate;
        // A full system saves up no time, so it doesn't burst when slots come free.
        if (getParticleCount() < _config.maxParticles) _emitCounter += dt;
        int due = 0;
        // Whole intervals are paid out and the rest is carried over, which keeps the rate
        // independent of the frame rate. At 50 per second the interval is 0.02 s: a frame of 0.05
        // s makes two particles due and leaves 0.01 s. Adding due to the count holds the cap
        // before any of them exists.
        while (getParticleCount() + due < _config.maxParticles && _emitCounter + kTimeTolerance >= interval) {
            _emitCounter -= interval;
            ++due;
        }
        emit(due);
        _elapsed += dt;
        // Checked after emitting, so the frame that reaches the duration still emits its share; a
        // duration of 0 gives one emitting update.
        if (_config.duration != ParticleConfig::kForever && _elapsed + kTimeTolerance >= _config.duration) stopSystem();
    } else if (_active) {
        // With no rate, as when the configured life is 0, nothing could ever be emitted; stopping
        // lets the automatic removal below take place.
        stopSystem();
    }

    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

// --- particles

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) _particles.push_back(makeParticle());
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const ParticleConfig& c = _config;
    Particle p;
    // A variance larger than the value can roll a negative life, which becomes 0. Such a particle
    // is still added and goes at the next update.
    p.timeToLive = std::max(0.0f, vary(c.life));
    p.pos = Vec2(c.sourcePositionVariance.x * spread(), c.sourcePositionVariance.y * spread());
    switch (c.positionType) {
        // Each type stores the origin in the space that placeInNode later reads it in: world for
        // Free, the parent's space for Relative. Grouped needs none.
        case PositionType::Free: p.origin = convertToWorldSpace(Vec2::ZERO); break;
        case PositionType::Relative: p.origin = _position; break;
        case PositionType::Grouped: break;
    }

    p.color = varyColour(c.startColor);
    const Color4F end = varyColour(c.finishColor);
    p.size = std::max(0.0f, vary(c.startSize));
    // The marker is compared with the configured value, before any variance. The end size is then
    // the size just rolled: a start of 20 +- 5 that rolled 23 also ends at 23.
    const float endSize = c.finishSize.value == ParticleConfig::kSameSizeAsStart ? p.size
                                                                                 : std::max(0.0f, vary(c.finishSize));
    p.spin = vary(c.startSpin);
    const float endSpin = vary(c.finishSpin);
    // Deltas are changes per second that reach the end values when the life runs out: size 30 to
    // 10 over 2 s gives -10. A life of 0 would divide by zero, so the deltas keep their defaults.
    if (p.timeToLive > 0) {
        const float inv = 1.0f / p.timeToLive;
        p.deltaColor = Color4F((end.r - p.color.r) * inv, (end.g - p.color.g) * inv, (end.b - p.color.b) * inv,
                               (end.a - p.color.a) * inv);
        p.deltaSize = (endSize - p.size) * inv;
        p.deltaSpin = (endSpin - p.spin) * inv;
    }

    const float angle = vary(c.angle) * kDegreesToRadians;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * vary(c.speed);
        p.radialAccel = vary(c.radialAccel);
        p.tangentialAccel = vary(c.tangentialAccel);
    } else {
        p.radius = vary(c.startRadius);
        p.deltaRadius = p.timeToLive > 0 ? (c.endRadius - p.radius) / p.timeToLive : 0;
        p.angle = angle;
        // Holds radians per second despite its name, since advance adds it to an angle in radians.
        p.degreesPerSecond = vary(c.rotatePerSecond) * kDegreesToRadians;
    }
    return p;
}

void ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // Same limit as the erase in update, so a particle skipped here is gone before the frame is
    // drawn.
    if (p.timeToLive <= kTimeTolerance) return;
    if (_config.mode == ParticleConfig::Mode::Gravity) {
        const Vec2 radial = p.pos.getNormalized();
        // The radial direction turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1). A
        // positive tangential acceleration thus swirls that way around the emission origin.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _config.gravity;
        // Velocity changes first and the new value moves the particle, so acceleration already
        // counts in the same step.
        p.velocity = p.velocity + accel * dt;
        p.pos = p.pos + p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Rebuilt from angle and radius at each step, not accumulated.
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                      p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.spin += p.deltaSpin * dt;
}

Vec2 ParticleSystem::placeInNode(const Particle& p) const {
    switch (_config.positionType) {
        // Mapping the birth point back through the node's present transform cancels later moves
        // once nodeToWorld is applied. Only the origin is pinned; the offset stays in the node's
        // axes.
        case PositionType::Free: return convertToNodeSpace(p.origin) + p.pos;
        // Takes out the emitter's own movement. Born with the node at x 100 and offset 5, now at
        // 130: 5 + (100 - 130) = -25, which lands at 105 in the parent if the node is neither
        // scaled nor rotated.
        case PositionType::Relative: return p.pos + (p.origin - _position);
        case PositionType::Grouped: break;
    }
    return p.pos;
}

std::vector<Vec2> ParticleSystem::getParticlePositions() const {
    std::vector<Vec2> out;
    out.reserve(_particles.size());
    for (const Particle& p : _particles) out.push_back(placeInNode(p));
    return out;
}

// --- drawing

void ParticleSystem::drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const {
    const float opacity = _opacity / 255.0f;
    for (const Particle& p : _particles) {
        if (p.size <= 0) continue;
        const Vec2 at = placeInNode(p);
        // Read from right to left: centre the square on the origin, spin it there, move it to its
        // place, then go to world space. Without the half-size shift it would turn about a corner.
        const AffineTransform toWorld = nodeToWorld * AffineTransform::translation(at.x, at.y) * spinBy(p.spin) *
                                        AffineTransform::translation(-p.size * kHalf, -p.size * kHalf);
        const Size square(p.size, p.size);
        if (!_texture) {
            canvas.fillQuad(toWorld, square,
                            Color4B(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)),
                            _config.blend);
            continue;
        }
        SpriteQuad quad;
        quad.texture = _texture.get();
        quad.textureRect = _texture->getPixelRect();
        quad.size = square;
        quad.toWorld = toWorld;
        // The tint carries no alpha, so the particle's alpha times the node's opacity travels
        // separately in quad.opacity.
        quad.tint = Color3B(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b));
        quad.opacity = toByte(p.color.a * opacity);
        quad.blend = _config.blend;
        canvas.drawTexturedQuad(quad);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    drawOn(renderer.canvas(), nodeToWorld);
}

}  // namespace engine
