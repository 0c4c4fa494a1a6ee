/*
 * Turns skeleton JSON text into a SkeletonData, or into null with an error string. readText parses
 * the text and hands the document to a Reader, which fills the data section by section: bones, IK,
 * slots, skins, events, animations. That order matters, because later sections look up names that
 * earlier ones stored. The small helpers before Reader check the type and range of a value and
 * carry a "where" text that grows with the nesting. Bad input throws LoadError from any depth;
 * readText catches it, logs it and drops the half-filled data.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace skeleton {

namespace {
using rapidjson::Value;

// A type of its own, so that readText can catch bad input without also swallowing unrelated
// runtime errors.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Beyond this a number is taken as corrupt: real skeletons stay far below, and it keeps every
// product of two values finite in float.
constexpr double kMaxMagnitude = 1e9;
constexpr int kColorHexDigits = 8;
constexpr int kRgbHexDigits = 6;
constexpr int kBezierControls = 4;
constexpr float kChannelMax = 255.0f;

// Being noreturn lets callers use a value right after its check, and lets readAttachment end
// without a return. The two texts join into one message, such as "animation 'walk' bone 'arm'
// rotate[3].angle: not a number".
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

// A member that is present and not null, or null.
const Value* member(const Value& obj, const char* key) {
    // FindMember needs an object, so callers pass obj through object() or optObject() first, or
    // let keyTime() do that for a key.
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || it->value.IsNull()) return nullptr;
    return &it->value;
}

// GetDouble also takes JSON integers, so 3 and 3.0 read alike. The bound is tested on the double,
// before a caller narrows it to float.
double checkedNumber(const Value& v, const std::string& where) {
    if (!v.IsNumber()) fail(where, "not a number");
    double d = v.GetDouble();
    if (!std::isfinite(d) || std::fabs(d) > kMaxMagnitude) fail(where, "number out of range");
    return d;
}

// A missing or null member gives def; a present one of the wrong type fails instead of falling
// back.
float num(const Value& obj, const char* key, float def, const std::string& where) {
    const Value* v = member(obj, key);
    return v ? static_cast<float>(checkedNumber(*v, where + "." + key)) : def;
}

// Accepts a whole number however it is written: 3.0 gives 3, while 3.5 fails.
int integerOf(const Value& v, const std::string& where) {
    double d = checkedNumber(v, where);
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX) fail(where, "not an integer");
    return static_cast<int>(d);
}

int integer(const Value& obj, const char* key, int def, const std::string& where) {
    const Value* v = member(obj, key);
    return v ? integerOf(*v, where + "." + key) : def;
}

bool boolean(const Value& obj, const char* key, bool def, const std::string& where) {
    const Value* v = member(obj, key);
    if (!v) return def;
    if (!v->IsBool()) fail(where + "." + key, "not a boolean");
    return v->GetBool();
}

std::string str(const Value& obj, const char* key, const std::string& def, const std::string& where) {
    const Value* v = member(obj, key);
    if (!v) return def;
    if (!v->IsString()) fail(where + "." + key, "not a string");
    // Uses the stored length, so an escaped NUL inside the text doesn't cut it short.
    return std::string(v->GetString(), v->GetStringLength());
}

const Value& object(const Value& v, const std::string& where) {
    if (!v.IsObject()) fail(where, "not an object");
    return v;
}

// Null means absent, which callers treat as an empty section; a member of another type is an
// error.
const Value* optObject(const Value& obj, const char* key, const std::string& where) {
    const Value* v = member(obj, key);
    if (v && !v->IsObject()) fail(where + "." + key, "not an object");
    return v;
}

const Value* optArray(const Value& obj, const char* key, const std::string& where) {
    const Value* v = member(obj, key);
    if (v && !v->IsArray()) fail(where + "." + key, "not an array");
    return v;
}

// Needs a string value. Member names are strings by JSON's grammar, and readIk tests IsString
// before it calls this on array items.
std::string nameOf(const Value& it) { return std::string(it.GetString(), it.GetStringLength()); }

Color4F parseColor(const std::string& hex, const std::string& where) {
    if (hex.size() != static_cast<size_t>(kColorHexDigits) && hex.size() != static_cast<size_t>(kRgbHexDigits))
        fail(where, "colour is not rrggbbaa");
    // Alpha starts at 1 and keeps that value when six digits are given.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) fail(where, "colour is not hexadecimal");
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, which becomes 128 / 255,
            // about 0.502.
            value = value * 16 + digit;
        }
        ch[i] = value / kChannelMax;
    }
    return Color4F(ch[0], ch[1], ch[2], ch[3]);
}

// A missing colour takes Color4F's default here, because parseColor would reject a text of that
// length.
Color4F color(const Value& obj, const char* key, const std::string& where) {
    std::string hex = str(obj, key, "", where);
    return hex.empty() ? Color4F() : parseColor(hex, where + "." + key);
}

// The factor is applied to each number, so lengths pass the load scale and uvs pass 1. A missing
// array gives an empty vector, and the caller's count checks decide whether that is acceptable.
std::vector<float> floats(const Value& obj, const char* key, float scale, const std::string& where) {
    std::vector<float> out;
    const Value* a = optArray(obj, key, where);
    if (!a) return out;
    out.reserve(a->Size());
    for (rapidjson::SizeType i = 0; i < a->Size(); ++i)
        out.push_back(static_cast<float>(checkedNumber((*a)[i], where + "." + key)) * scale);
    return out;
}

// One bad item fails the whole array; skipping it would shift the items after it and break the
// grouping in threes that triangles rely on.
std::vector<int> ints(const Value& obj, const char* key, const std::string& where) {
    std::vector<int> out;
    const Value* a = optArray(obj, key, where);
    if (!a) return out;
    out.reserve(a->Size());
    for (rapidjson::SizeType i = 0; i < a->Size(); ++i) out.push_back(integerOf((*a)[i], where + "." + key));
    return out;
}

// Serves a single load: it keeps a reference to the data it fills and collects missing regions for
// read() to report at the end. A throw leaves the data partly filled, so the caller must discard
// it.
class Reader {
public:
    Reader(SkeletonData& data, const Atlas* atlas, float scale) : _d(data), _atlas(atlas), _scale(scale) {}

    void read(const Value& root) {
        object(root, "top level");
        if (const Value* s = optObject(root, "skeleton", "top level")) {
            _d.hash = str(*s, "hash", "", "skeleton");
            _d.version = str(*s, "spine", "", "skeleton");
            _d.width = num(*s, "width", 0, "skeleton");
            _d.height = num(*s, "height", 0, "skeleton");
            _d.imagesPath = str(*s, "images", "", "skeleton");
        }
        // Each step resolves names against earlier ones: IK and slots need bones, skins need
        // slots, and bones too for vertex weights, and animations need them all. Moving a step up
        // makes its lookups fail with unknown names.
        readBones(root);
        readIk(root);
        readSlots(root);
        readSkins(root);
        readEvents(root);
        if (const Value* anims = optObject(root, "animations", "top level"))
            for (auto it = anims->MemberBegin(); it != anims->MemberEnd(); ++it)
                readAnimation(nameOf(it->name), it->value);
        // A missing region is logged and doesn't stop the load; the attachment keeps a null
        // region, which drawSkeleton skips.
        if (!_missingRegions.empty())
            log("skeleton: %s: %zu attachments have no atlas region (first: %s)", _d.name.c_str(),
                _missingRegions.size(), _missingRegions.begin()->c_str());
    }

private:
    SkeletonData& _d;
    const Atlas* _atlas;
    float _scale;
    // Sorted, so the example path in the log doesn't depend on the order of the file.
    std::set<std::string> _missingRegions;

    // Refusing unnamed entries also means that a reference left out of the file can't match one by
    // accident.
    std::string requiredName(const Value& obj, const std::string& where) {
        std::string n = str(obj, "name", "", where);
        if (n.empty()) fail(where, "missing name");
        return n;
    }

    // Sees just the bones stored so far. readBones relies on that: a parent listed later, or the
    // bone itself, is still unknown at that point and fails.
    int boneIndex(const std::string& name, const std::string& where) {
        int i = _d.findBoneIndex(name);
        if (i < 0) fail(where, "unknown bone '" + name + "'");
        return i;
    }

    int slotIndex(const std::string& name, const std::string& where) {
        int i = _d.findSlotIndex(name);
        if (i < 0) fail(where, "unknown slot '" + name + "'");
        return i;
    }

    void readBones(const Value& root) {
        const Value* bones = optArray(root, "bones", "top level");
        if (!bones) return;
        for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
            std::string where = "bones[" + std::to_string(i) + "]";
            const Value& b = object((*bones)[i], where);
            BoneData bd;
            bd.name = requiredName(b, where);
            where = "bone '" + bd.name + "'";
            // References go by name, so a second bone of the same name could not be told from the
            // first.
            if (_d.findBoneIndex(bd.name) >= 0) fail(where, "duplicate bone");
            // Equals the position in _d.bones, since each pass either pushes one bone or throws.
            bd.index = static_cast<int>(i);
            std::string parent = str(b, "parent", "", where);
            // Parents are listed before their children, so world transforms compute in one pass.
            if (!parent.empty()) bd.parent = boneIndex(parent, where + " parent");
            // Lengths and positions take the load scale. Rotation and the scale factors don't,
            // since they are not distances.
            bd.length = num(b, "length", 0, where) * _scale;
            bd.x = num(b, "x", 0, where) * _scale;
            bd.y = num(b, "y", 0, where) * _scale;
            bd.rotation = num(b, "rotation", 0, where);
            bd.scaleX = num(b, "scaleX", 1, where);
            bd.scaleY = num(b, "scaleY", 1, where);
            bd.flipX = boolean(b, "flipX", false, where);
            bd.flipY = boolean(b, "flipY", false, where);
            bd.inheritScale = boolean(b, "inheritScale", true, where);
            bd.inheritRotation = boolean(b, "inheritRotation", true, where);
            _d.bones.push_back(bd);
        }
    }

    void readIk(const Value& root) {
        const Value* iks = optArray(root, "ik", "top level");
        if (!iks) return;
        for (rapidjson::SizeType i = 0; i < iks->Size(); ++i) {
            std::string where = "ik[" + std::to_string(i) + "]";
            const Value& v = object((*iks)[i], where);
            IkConstraintData ik;
            ik.name = requiredName(v, where);
            where = "ik '" + ik.name + "'";
            const Value* bones = optArray(v, "bones", where);
            // optArray gives null for a missing list, so that test must come before Size().
            if (!bones || bones->Size() < 1 || bones->Size() > 2) fail(where, "needs one or two bones");
            for (rapidjson::SizeType k = 0; k < bones->Size(); ++k) {
                if (!(*bones)[k].IsString()) fail(where, "bone name is not a string");
                ik.bones.push_back(boneIndex(nameOf((*bones)[k]), where));
            }
            std::string target = str(v, "target", "", where);
            // A missing target fails here as well, because requiredName lets no bone go unnamed.
            ik.target = boneIndex(target, where + " target");
            for (int b : ik.bones)
                if (b == ik.target) fail(where, "target is one of its own bones");
            ik.mix = num(v, "mix", 1, where);
            ik.bendPositive = boolean(v, "bendPositive", true, where);
            _d.ikConstraints.push_back(ik);
        }
    }

    void readSlots(const Value& root) {
        const Value* slots = optArray(root, "slots", "top level");
        if (!slots) return;
        for (rapidjson::SizeType i = 0; i < slots->Size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Value& v = object((*slots)[i], where);
            SlotData sd;
            sd.name = requiredName(v, where);
            where = "slot '" + sd.name + "'";
            if (_d.findSlotIndex(sd.name) >= 0) fail(where, "duplicate slot");
            // Matches the position in _d.slots, as with bones. readDrawOrder counts on slot
            // indices running from 0 to the slot count minus one without gaps.
            sd.index = static_cast<int>(i);
            sd.bone = boneIndex(str(v, "bone", "", where), where);
            sd.color = color(v, "color", where);
            // Stored without a lookup, as the skins that hold the attachments are not read yet.
            sd.attachmentName = str(v, "attachment", "", where);
            sd.additive = boolean(v, "additive", false, where);
            _d.slots.push_back(sd);
        }
    }

    void readSkins(const Value& root) {
        const Value* skins = optObject(root, "skins", "top level");
        if (!skins) return;
        for (auto s = skins->MemberBegin(); s != skins->MemberEnd(); ++s) {
            std::string skinName = nameOf(s->name);
            std::string where = "skin '" + skinName + "'";
            if (_d.findSkin(skinName)) fail(where, "duplicate skin");
            // Held here until it is complete, so a failure in any of its attachments frees the
            // skin before it reaches _d.
            auto skin = std::make_unique<Skin>(skinName);
            const Value& slots = object(s->value, where);
            for (auto sl = slots.MemberBegin(); sl != slots.MemberEnd(); ++sl) {
                std::string slotWhere = where + " slot '" + nameOf(sl->name) + "'";
                int slot = slotIndex(nameOf(sl->name), slotWhere);
                const Value& atts = object(sl->value, slotWhere);
                for (auto a = atts.MemberBegin(); a != atts.MemberEnd(); ++a) {
                    std::string key = nameOf(a->name);
                    // The skin files the attachment under the JSON key, and readFfdTimelines looks
                    // it up by that key; the attachment's own name may differ.
                    skin->addAttachment(slot, key,
                                        readAttachment(key, a->value, slotWhere + " attachment '" + key + "'"));
                }
            }
            // Must come before the move, which empties the unique_ptr. The Skin itself stays at
            // the same address, so the pointer holds for as long as _d.skins keeps it.
            if (skinName == "default") _d.defaultSkin = skin.get();
            _d.skins.push_back(std::move(skin));
        }
    }

    const AtlasRegion* region(const std::string& path) {
        // Loading without an atlas is allowed; regions are then null and none is recorded as
        // missing.
        if (!_atlas) return nullptr;
        const AtlasRegion* r = _atlas->findRegion(path);
        if (!r) _missingRegions.insert(path);
        return r;
    }

    std::unique_ptr<Attachment> readAttachment(const std::string& key, const Value& value, const std::string& where) {
        const Value& v = object(value, where);
        // Each fallback builds on the one before: key "head" with name "head-front" and no path
        // looks for the region "head-front". With neither given, the key serves for all three.
        std::string name = str(v, "name", key, where);
        std::string path = str(v, "path", name, where);
        std::string type = str(v, "type", "region", where);
        if (type == "region") {
            auto r = std::make_unique<RegionAttachment>(name);
            r->path = path;
            r->x = num(v, "x", 0, where) * _scale;
            r->y = num(v, "y", 0, where) * _scale;
            r->scaleX = num(v, "scaleX", 1, where);
            r->scaleY = num(v, "scaleY", 1, where);
            r->rotation = num(v, "rotation", 0, where);
            r->width = num(v, "width", 0, where) * _scale;
            r->height = num(v, "height", 0, where) * _scale;
            r->color = color(v, "color", where);
            r->region = region(path);
            // Takes no arguments and works from the fields, so it has to follow the assignments
            // above.
            r->updateOffset();
            return r;
        }
        if (type == "boundingbox") {
            auto b = std::make_unique<BoundingBoxAttachment>(name);
            b->vertices = floats(v, "vertices", _scale, where);
            // Coordinates come in x, y pairs, so an odd count means that one is missing or extra.
            if (b->vertices.size() % 2) fail(where, "odd number of vertex coordinates");
            return b;
        }
        if (type == "mesh") {
            auto m = std::make_unique<MeshAttachment>(name);
            // The shared fields are read first and checked last, because checkMesh compares the
            // uvs with a vertex count that is known once the vertices are read.
            readMeshGeometry(*m, path, v, where);
            m->vertices = floats(v, "vertices", _scale, where);
            if (m->vertices.size() % 2) fail(where, "odd number of vertex coordinates");
            checkMesh(*m, static_cast<int>(m->vertices.size() / 2), where);
            return m;
        }
        if (type == "skinnedmesh") {
            auto m = std::make_unique<SkinnedMeshAttachment>(name);
            readMeshGeometry(*m, path, v, where);
            readWeights(*m, v, where);
            checkMesh(*m, m->vertexCount, where);
            return m;
        }
        // An unknown attachment type stops the load, unlike an unknown timeline type, which is
        // passed over.
        fail(where, "unknown attachment type '" + type + "'");
    }

    void readMeshGeometry(MeshGeometry& m, const std::string& path, const Value& v, const std::string& where) {
        m.path = path;
        m.regionUvs = floats(v, "uvs", 1, where);
        m.triangles = ints(v, "triangles", where);
        m.edges = ints(v, "edges", where);
        m.hullLength = integer(v, "hull", 0, where);
        if (m.hullLength < 0) fail(where, "negative hull");
        m.width = num(v, "width", 0, where) * _scale;
        m.height = num(v, "height", 0, where) * _scale;
        m.color = color(v, "color", where);
        m.region = region(path);
        // Comes last because it relies on regionUvs and region being in place.
        m.updateUvs();
    }

    // drawSkeleton passes triangle indices to the canvas without testing them, so they are bounded
    // here: 4 vertices need 8 uv numbers, and indices from 0 to 3. A mesh with no vertices, uvs or
    // triangles passes.
    void checkMesh(const MeshGeometry& m, int vertexCount, const std::string& where) {
        if (m.regionUvs.size() != static_cast<size_t>(vertexCount) * 2) fail(where, "uvs do not match the vertices");
        if (m.triangles.size() % 3) fail(where, "triangle list is not a multiple of three");
        for (int t : m.triangles)
            if (t < 0 || t >= vertexCount) fail(where, "triangle index out of range");
        for (int e : m.edges)
            if (e < 0) fail(where, "negative edge index");
    }

    // Packed per vertex: bone count n, then n times (bone index, x, y, weight).
    void readWeights(SkinnedMeshAttachment& m, const Value& v, const std::string& where) {
        const Value* a = optArray(v, "vertices", where);
        if (!a) fail(where, "missing vertices");
        const rapidjson::SizeType size = a->Size();
        const int boneCount = static_cast<int>(_d.bones.size());
        rapidjson::SizeType i = 0;
        // One pass reads one vertex. With scale 1, the list 2, 0, 1, 2, 0.75, 3, 4, 5, 0.25 is a
        // single vertex on bones 0 and 3: m.bones gets 2, 0, 3 and m.weights gets 1, 2, 0.75, 4,
        // 5, 0.25.
        while (i < size) {
            int n = integerOf((*a)[i++], where + " bone count");
            if (n < 0) fail(where, "negative bone count");
            if (n > boneCount) fail(where, "bone count above the skeleton's bones");
            // i already stands past the count, so size - i is what remains. Casting before the
            // multiplication keeps n * 4 from overflowing int. Passing this test is what keeps the
            // i++ reads in the inner loop inside the array.
            if (static_cast<size_t>(n) * 4 > size - i) fail(where, "vertex list ends inside a vertex");
            m.bones.push_back(n);
            for (int k = 0; k < n; ++k) {
                int bone = integerOf((*a)[i++], where + " bone index");
                if (bone < 0 || bone >= boneCount) fail(where, "bone index out of range");
                m.bones.push_back(bone);
                // x and y are lengths in the bone's space and take the load scale; the weight
                // pushed after them does not.
                m.weights.push_back(static_cast<float>(checkedNumber((*a)[i++], where)) * _scale);
                m.weights.push_back(static_cast<float>(checkedNumber((*a)[i++], where)) * _scale);
                m.weights.push_back(static_cast<float>(checkedNumber((*a)[i++], where)));
            }
            // Counted even when n is 0, so that the total still lines up with the uv pairs in
            // checkMesh.
            ++m.vertexCount;
        }
    }

    void readEvents(const Value& root) {
        const Value* events = optObject(root, "events", "top level");
        if (!events) return;
        for (auto it = events->MemberBegin(); it != events->MemberEnd(); ++it) {
            EventData e;
            e.name = nameOf(it->name);
            std::string where = "event '" + e.name + "'";
            const Value& v = object(it->value, where);
            // These values become the defaults that readEventKeys falls back on when a key leaves
            // them out.
            e.intValue = integer(v, "int", 0, where);
            e.floatValue = num(v, "float", 0, where);
            e.stringValue = str(v, "string", "", where);
            _d.events.push_back(e);
        }
    }

    // ---- animations

    const Value& keys(const Value& v, const std::string& where) {
        if (!v.IsArray()) fail(where, "keys are not an array");
        return v;
    }

    // Key times must not run backwards: lookups bisect them.
    float keyTime(const Value& key, float previous, const std::string& where) {
        // Also checks that the key is an object, so callers run this before they read other
        // members. Equal times pass: 0, 0.5, 0.5 is accepted and 0, 0.5, 0.4 fails. A missing time
        // counts as 0, which fits just as long as the keys before it are at 0 too.
        float t = num(object(key, where), "time", 0, where);
        if (t < 0) fail(where, "negative time");
        if (t < previous) fail(where, "keys out of time order");
        return t;
    }

    // A frame with no curve, or with a string other than "stepped", is left as the Curve was
    // constructed.
    void readCurve(const Value& key, Curve& curve, int frame, const std::string& where) {
        const Value* c = member(key, "curve");
        if (!c) return;
        if (c->IsString()) {
            if (std::string(c->GetString()) == "stepped") curve.setStepped(frame);
            return;
        }
        if (!c->IsArray() || c->Size() != kBezierControls) fail(where, "curve is not 'stepped' or four numbers");
        float p[kBezierControls];
        for (int i = 0; i < kBezierControls; ++i)
            p[i] = static_cast<float>(checkedNumber((*c)[static_cast<rapidjson::SizeType>(i)], where + ".curve"));
        curve.setBezier(frame, p[0], p[1], p[2], p[3]);
    }

    // Fills times, values (via read) and curves of any interpolated timeline.
    template <class Read>
    void readCurveKeys(CurveTimeline& t, const Value& list, int perKey, const std::string& where, Read read) {
        // The timeline must have been built for list.Size() keys of perKey values each, because
        // times and values are written by index and not appended. With 4 values per key, key 3
        // starts at value 12.
        float last = 0;
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string kw = where + "[" + std::to_string(i) + "]";
            const Value& key = list[i];
            t.times[i] = last = keyTime(key, last, kw);
            // data() + offset stays valid when a key holds no values (a deform of a mesh without vertices).
            read(key, t.values.data() + static_cast<size_t>(i) * perKey, kw);
            readCurve(key, t.curve, static_cast<int>(i), kw);
        }
    }

    // Timeline types without a branch below are skipped with no error, though their keys must
    // still be an array. A new type needs its own branch here.
    void readBoneTimelines(Animation& anim, const Value& bones, const std::string& where) {
        for (auto b = bones.MemberBegin(); b != bones.MemberEnd(); ++b) {
            std::string bw = where + " bone '" + nameOf(b->name) + "'";
            int bone = boneIndex(nameOf(b->name), bw);
            const Value& timelines = object(b->value, bw);
            for (auto t = timelines.MemberBegin(); t != timelines.MemberEnd(); ++t) {
                std::string type = nameOf(t->name), tw = bw + " " + type;
                const Value& list = keys(t->value, tw);
                int n = static_cast<int>(list.Size());
                if (type == "rotate") {
                    auto tl = std::make_unique<RotateTimeline>(n, bone);
                    readCurveKeys(*tl, list, 1, tw, [&](const Value& k, float* out, const std::string& w) {
                        out[0] = num(k, "angle", 0, w);
                    });
                    anim.addTimeline(std::move(tl));
                } else if (type == "translate" || type == "scale") {
                    bool translate = type == "translate";
                    std::unique_ptr<CurveTimeline> tl;
                    if (translate) tl = std::make_unique<TranslateTimeline>(n, bone);
                    else tl = std::make_unique<ScaleTimeline>(n, bone);
                    // One factor and one default serve both kinds. A missing x means no shift for
                    // translate, so 0, and no change for scale, so 1; scale factors must not be
                    // multiplied by the load scale.
                    float s = translate ? _scale : 1, def = translate ? 0 : 1;
                    readCurveKeys(*tl, list, 2, tw, [&](const Value& k, float* out, const std::string& w) {
                        out[0] = num(k, "x", def, w) * s;
                        out[1] = num(k, "y", def, w) * s;
                    });
                    anim.addTimeline(std::move(tl));
                } else if (type == "flipX" || type == "flipY") {
                    bool onX = type == "flipX";
                    auto tl = std::make_unique<FlipTimeline>(bone, onX);
                    float last = 0;
                    // A flip is on or off with nothing in between, so these keys have no curve and
                    // are appended here instead of going through readCurveKeys.
                    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
                        std::string kw = tw + "[" + std::to_string(i) + "]";
                        tl->times.push_back(last = keyTime(list[i], last, kw));
                        tl->flips.push_back(boolean(list[i], onX ? "x" : "y", false, kw));
                    }
                    anim.addTimeline(std::move(tl));
                }
            }
        }
    }

    void readSlotTimelines(Animation& anim, const Value& slots, const std::string& where) {
        for (auto s = slots.MemberBegin(); s != slots.MemberEnd(); ++s) {
            std::string sw = where + " slot '" + nameOf(s->name) + "'";
            int slot = slotIndex(nameOf(s->name), sw);
            const Value& timelines = object(s->value, sw);
            for (auto t = timelines.MemberBegin(); t != timelines.MemberEnd(); ++t) {
                std::string type = nameOf(t->name), tw = sw + " " + type;
                const Value& list = keys(t->value, tw);
                if (type == "attachment") {
                    auto tl = std::make_unique<AttachmentTimeline>(slot);
                    float last = 0;
                    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
                        std::string kw = tw + "[" + std::to_string(i) + "]";
                        tl->times.push_back(last = keyTime(list[i], last, kw));
                        // member() treats null as absent, so a null name and a missing one both
                        // become an empty string and not an error.
                        tl->names.push_back(str(list[i], "name", "", kw));
                    }
                    anim.addTimeline(std::move(tl));
                } else if (type == "color") {
                    auto tl = std::make_unique<ColorTimeline>(static_cast<int>(list.Size()), slot);
                    readCurveKeys(*tl, list, 4, tw, [&](const Value& k, float* out, const std::string& w) {
                        // Goes through the same parser as slot and attachment colours, so six
                        // digits give an opaque key here too.
                        Color4F c = color(k, "color", w);
                        out[0] = c.r;
                        out[1] = c.g;
                        out[2] = c.b;
                        out[3] = c.a;
                    });
                    anim.addTimeline(std::move(tl));
                }
            }
        }
    }

    void readIkTimelines(Animation& anim, const Value& iks, const std::string& where) {
        for (auto it = iks.MemberBegin(); it != iks.MemberEnd(); ++it) {
            std::string iw = where + " ik '" + nameOf(it->name) + "'";
            int ik = _d.findIkIndex(nameOf(it->name));
            if (ik < 0) fail(iw, "unknown IK constraint");
            const Value& list = keys(it->value, iw);
            auto tl = std::make_unique<IkConstraintTimeline>(static_cast<int>(list.Size()), ik);
            readCurveKeys(*tl, list, 2, iw, [&](const Value& k, float* out, const std::string& w) {
                out[0] = num(k, "mix", 1, w);
                // The flag is stored as a sign, because readCurveKeys hands out float slots and
                // has no place for a bool.
                out[1] = boolean(k, "bendPositive", true, w) ? 1.0f : -1.0f;
            });
            anim.addTimeline(std::move(tl));
        }
    }

    // The nesting is skin, slot, attachment, since the same slot and key can name different meshes
    // in different skins, each with its own deform length.
    void readFfdTimelines(Animation& anim, const Value& ffd, const std::string& where) {
        for (auto s = ffd.MemberBegin(); s != ffd.MemberEnd(); ++s) {
            std::string skw = where + " ffd skin '" + nameOf(s->name) + "'";
            const Skin* skin = _d.findSkin(nameOf(s->name));
            if (!skin) fail(skw, "unknown skin");
            const Value& slots = object(s->value, skw);
            for (auto sl = slots.MemberBegin(); sl != slots.MemberEnd(); ++sl) {
                std::string sw = skw + " slot '" + nameOf(sl->name) + "'";
                int slot = slotIndex(nameOf(sl->name), sw);
                const Value& atts = object(sl->value, sw);
                for (auto a = atts.MemberBegin(); a != atts.MemberEnd(); ++a) {
                    std::string aw = sw + " attachment '" + nameOf(a->name) + "'";
                    // The timeline is given this raw pointer. The attachment belongs to a skin
                    // owned by _d.skins, so that skin must not be removed while the animation is
                    // in use.
                    const Attachment* att = skin->getAttachment(slot, nameOf(a->name));
                    if (!att) fail(aw, "unknown attachment");
                    int length = 0;
                    if (att->type() == AttachmentType::Mesh)
                        length = static_cast<const MeshAttachment*>(att)->deformLength();
                    else if (att->type() == AttachmentType::SkinnedMesh)
                        length = static_cast<const SkinnedMeshAttachment*>(att)->deformLength();
                    else fail(aw, "deform of an attachment that is not a mesh");
                    const Value& list = keys(a->value, aw);
                    auto tl = std::make_unique<FfdTimeline>(static_cast<int>(list.Size()), slot, att, length);
                    readCurveKeys(*tl, list, length, aw, [&](const Value& k, float* out, const std::string& w) {
                        // A key may list just the run of values that moves. With length 8 and
                        // offset 2, four numbers fill places 2 to 5, while seven would pass the
                        // end and fail.
                        int offset = integer(k, "offset", 0, w);
                        std::vector<float> v = floats(k, "vertices", _scale, w);
                        // The offset is tested first, so length - offset can't be negative when it
                        // is cast to size_t.
                        if (offset < 0 || static_cast<size_t>(offset) > static_cast<size_t>(length) ||
                            v.size() > static_cast<size_t>(length - offset))
                            fail(w, "deform vertices overrun the mesh");
                        // Places outside the run keep what the timeline's constructor put there.
                        std::copy(v.begin(), v.end(), out + offset);
                    });
                    anim.addTimeline(std::move(tl));
                }
            }
        }
    }

    void readDrawOrder(Animation& anim, const Value& list, const std::string& where) {
        auto tl = std::make_unique<DrawOrderTimeline>();
        const int slotCount = static_cast<int>(_d.slots.size());
        float last = 0;
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string kw = where + "[" + std::to_string(i) + "]";
            tl->times.push_back(last = keyTime(list[i], last, kw));
            // Stays empty for a key without offsets; otherwise it ends up holding one slot index
            // for each draw position.
            std::vector<int> order;
            if (const Value* offsets = optArray(list[i], "offsets", kw)) {
                // Listed slots move by their offset; the others keep their order and fill the gaps.
                order.assign(static_cast<size_t>(slotCount), -1);
                // With four slots and slot 0 moved by 2, order[2] becomes 0, unchanged collects 1,
                // 2, 3, and filling the gaps gives 1, 2, 0, 3.
                std::vector<int> unchanged;
                int original = 0;
                for (rapidjson::SizeType k = 0; k < offsets->Size(); ++k) {
                    const Value& o = object((*offsets)[k], kw);
                    int slot = slotIndex(str(o, "slot", "", kw), kw);
                    // original is one past the last listed slot, so this also catches a slot that
                    // is listed twice.
                    if (slot < original) fail(kw, "offsets not in slot order");
                    while (original < slot) unchanged.push_back(original++);
                    // Counted from the slot's own index and not from the previous key's order, so
                    // each key stands alone. The range test that follows must run before
                    // order[target] is read, and a place that is already taken fails too.
                    int target = slot + integer(o, "offset", 0, kw);
                    if (target < 0 || target >= slotCount || order[target] != -1) fail(kw, "offset out of range");
                    order[target] = original++;
                }
                while (original < slotCount) unchanged.push_back(original++);
                // Runs from the back because pop_back yields the highest unchanged slot first,
                // which keeps those slots in order. Gaps and unchanged slots are equal in number,
                // so back() is not called on an empty vector.
                for (int k = slotCount - 1; k >= 0; --k)
                    if (order[k] == -1) {
                        order[k] = unchanged.back();
                        unchanged.pop_back();
                    }
            }
            tl->orders.push_back(std::move(order));
        }
        anim.addTimeline(std::move(tl));
    }

    void readEventKeys(Animation& anim, const Value& list, const std::string& where) {
        float last = 0;
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string kw = where + "[" + std::to_string(i) + "]";
            Event e;
            e.time = last = keyTime(list[i], last, kw);
            std::string name = str(list[i], "name", "", kw);
            // Refers to the definition held by the skeleton, which is why readEvents must have
            // finished before any animation is read.
            e.data = _d.findEvent(name);
            if (!e.data) fail(kw, "unknown event '" + name + "'");
            // The definition supplies the fallback for each value separately, so a key can
            // override the float and keep the default int and string.
            e.intValue = integer(list[i], "int", e.data->intValue, kw);
            e.floatValue = num(list[i], "float", e.data->floatValue, kw);
            e.stringValue = str(list[i], "string", e.data->stringValue, kw);
            anim.addEvent(std::move(e));
        }
    }

    void readAnimation(const std::string& name, const Value& value) {
        std::string where = "animation '" + name + "'";
        const Value& v = object(value, where);
        // Joins _d.animations once its sections have been read. Timelines are added in the order
        // of the calls below.
        auto anim = std::make_unique<Animation>(name);
        if (const Value* bones = optObject(v, "bones", where)) readBoneTimelines(*anim, *bones, where);
        if (const Value* slots = optObject(v, "slots", where)) readSlotTimelines(*anim, *slots, where);
        if (const Value* iks = optObject(v, "ik", where)) readIkTimelines(*anim, *iks, where);
        if (const Value* ffd = optObject(v, "ffd", where)) readFfdTimelines(*anim, *ffd, where);
        // Both spellings are accepted; the second is tried when the first is absent or null.
        const Value* order = optArray(v, "drawOrder", where);
        if (!order) order = optArray(v, "draworder", where);
        if (order) readDrawOrder(*anim, *order, where + " drawOrder");
        if (const Value* events = optArray(v, "events", where)) readEventKeys(*anim, *events, where + " events");
        _d.animations.push_back(std::move(anim));
    }
};
}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readText(const std::string& text, const std::string& name) {
    // Cleared first, so that a successful load doesn't keep the message of an earlier failure.
    _error.clear();
    rapidjson::Document doc;
    // Iterative parsing: a deeply nested file must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        _error = std::string("JSON error at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(doc.GetParseError());
    } else {
        auto data = std::make_shared<SkeletonData>();
        data->name = name;
        // Attachments hold raw pointers to atlas regions, so the data keeps its own hold on the
        // atlas for as long as it lives.
        data->atlas = _atlas;
        try {
            Reader(*data, _atlas.get(), _scale).read(doc);
            return data;
        } catch (const LoadError& e) {
            // Copied into _error because the exception ends with this handler. Control then falls
            // through to the log and the null return, and leaving the block has already released
            // whatever was read so far.
            _error = e.what();
        } catch (const std::bad_alloc&) {
            _error = "out of memory";
        }
    }
    logError("skeleton: cannot load %s: %s", name.c_str(), _error.c_str());
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path) {
    // Binary mode keeps the bytes as stored, so the offset in a parse error matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        _error = "file not found";
        logError("skeleton: cannot load %s: %s", path.c_str(), _error.c_str());
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The path serves as the skeleton's name and as the label in error messages.
    return readText(ss.str(), path);
}

}  // namespace skeleton
}  // namespace engine
