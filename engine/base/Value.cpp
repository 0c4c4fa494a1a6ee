/*
 * Implements a variant that holds nothing, a boolean, a number, a string, a vector or a map. _type
 * says which member counts: numbers share _n, text sits in _s, and the containers are heap objects
 * owned through _vector and _map. Copies are deep, while moves take over the containers and leave
 * the source as NONE. The const readers convert where they can and fall back to a neutral value;
 * the non-const container accessors change the value's type instead.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {
// Shared results for const container reads on a value of another type, so those can return a
// reference without allocating.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
// Enough digits to round-trip any double.
constexpr int kMaxDoubleDigits = 17;
constexpr int kFloatDigits = 9;

// The fewest digits that read back as the same number (at float precision for floats).
std::string shortestNumber(double v, int maxDigits, bool isFloat) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    // Tries one digit more each round until the text reads back equal. The float 0.1f widens to
    // about 0.10000000149, yet stops at "0.1" because the check is made at float precision.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        const bool same = isFloat ? std::strtof(buf, nullptr) == static_cast<float>(v) : std::strtod(buf, nullptr) == v;
        if (same) break;
    }
    return buf;
}

// Converting an out-of-range double or a NaN to int is undefined behaviour, so limits are tested
// before the cast. NaN becomes 0, 3e9 becomes 2147483647 and -2.7 is cut to -2.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

const Value Value::Null;

Value::Value(bool v) : _type(Type::BOOLEAN) { _n.b = v; }
Value::Value(int v) : _type(Type::INTEGER) { _n.i = v; }
Value::Value(float v) : _type(Type::FLOAT) { _n.f = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _n.d = v; }
// A null pointer is stored as an empty string. Without this overload a literal would pick the bool
// constructor, since pointers convert to bool.
Value::Value(const char* v) : _type(Type::STRING), _s(v ? v : "") {}
Value::Value(std::string v) : _type(Type::STRING), _s(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::VECTOR), _vector(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::MAP), _map(new ValueMap(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : _type(other._type),
      _n(other._n),
      _s(std::move(other._s)),
      _vector(std::move(other._vector)),
      _map(std::move(other._map)) {
    // The source has lost its containers, so its type must change too: operator== and describe
    // dereference _vector and _map on the strength of _type alone.
    other._type = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first leaves this value unchanged if an allocation throws, and keeps the data
        // valid when other is an element inside this value's own container.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _n = other._n;
        _s = std::move(other._s);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    _type = Type::NONE;
    _n = {};
    _s.clear();
    _vector.reset();
    _map.reset();
}

// Meant for a freshly constructed target: a container that other lacks is not cleared here.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _n = other._n;
    _s = other._s;
    if (other._vector) _vector.reset(new ValueVector(*other._vector));
    if (other._map) _map.reset(new ValueMap(*other._map));
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b ? 1.0 : 0.0;
        case Type::INTEGER: return _n.i;
        case Type::FLOAT: return _n.f;
        case Type::DOUBLE: return _n.d;
        // Reads the leading number and ignores the rest: "12px" gives 12, and text with no number
        // gives 0.
        case Type::STRING: return std::strtod(_s.c_str(), nullptr);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

int Value::asInt() const {
    switch (_type) {
        case Type::INTEGER: return _n.i;
        case Type::STRING: {
            errno = 0;
            // Parses a decimal integer prefix, not a real number, so "3.9" gives 3 and "1e3" gives
            // 1, while asDouble reads 1000 from the latter. Values too large for long long
            // saturate and are then clamped to int.
            const long long v = std::strtoll(_s.c_str(), nullptr, 10);
            return clampToInt(static_cast<double>(v));
        }
        default: return clampToInt(asDouble());
    }
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b;
        case Type::INTEGER: return _n.i != 0;
        case Type::FLOAT: return _n.f != 0.0f;
        case Type::DOUBLE: return _n.d != 0.0;
        // Only these three texts are false; "0.0" and "no" count as true.
        case Type::STRING: return !(_s.empty() || _s == "0" || _s == "false");
        default: return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BOOLEAN: return _n.b ? "true" : "false";
        case Type::INTEGER: return std::to_string(_n.i);
        case Type::FLOAT: return shortestNumber(_n.f, kFloatDigits, true);
        case Type::DOUBLE: return shortestNumber(_n.d, kMaxDoubleDigits, false);
        case Type::STRING: return _s;
        default: return std::string();
    }
}

// Does not convert: any other type reads as empty and stays as it is. The non-const overload
// behaves differently.
const ValueVector& Value::asValueVector() const { return _vector ? *_vector : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return _map ? *_map : kEmptyMap; }

// Turns any other type into an empty vector and discards what was held, so calling this on an
// integer 5 loses the 5. References obtained earlier from asValueMap die with the reset.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vector.reset(new ValueVector());
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map.reset(new ValueMap());
    }
    return *_map;
}

bool Value::operator==(const Value& other) const {
    // Nothing is converted for the comparison, so an integer 1 and a double 1.0 are unequal.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return _n.b == other._n.b;
        case Type::INTEGER: return _n.i == other._n.i;
        case Type::FLOAT: return _n.f == other._n.f;
        case Type::DOUBLE: return _n.d == other._n.d;
        case Type::STRING: return _s == other._s;
        case Type::VECTOR: return *_vector == *other._vector;
        case Type::MAP: return *_map == *other._map;
    }
    return false;
}

std::string Value::getDescription() const {
    std::string out;
    describe(out, 0);
    return out;
}

// Appends to out without indenting its own first line, since the caller has already written the
// indent or key. At depth 0 the entries get two spaces and the closing bracket none; each nested
// level adds two.
void Value::describe(std::string& out, int depth) const {
    const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<size_t>(depth) * 2, ' ');
    switch (_type) {
        case Type::NONE: out += "null"; break;
        case Type::STRING: out += '"' + _s + '"'; break;
        case Type::VECTOR:
            out += "[\n";
            for (const Value& v : *_vector) {
                out += indent;
                v.describe(out, depth + 1);
                out += "\n";
            }
            out += closing + "]";
            break;
        case Type::MAP: {
            // Sorted so that a description is stable between runs.
            std::vector<const ValueMap::value_type*> entries;
            // Pointers are sorted rather than entries, which avoids copying whole subtrees; the
            // map is not modified while they are in use.
            for (const auto& e : *_map) entries.push_back(&e);
            std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
            out += "{\n";
            for (const auto* e : entries) {
                out += indent + e->first + ": ";
                e->second.describe(out, depth + 1);
                out += "\n";
            }
            out += closing + "}";
            break;
        }
        default: out += asString(); break;
    }
}

}  // namespace engine
