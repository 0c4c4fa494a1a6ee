// A generic value: what property lists, settings and loose configuration read into.
//
//   Value(), Value(bool/int/float/double/const char*/std::string/ValueMap/ValueVector)
//   getType / isNull                 which kind it holds
//   asBool / asInt / asFloat / asDouble / asString   converted (see the rules below)
//   asValueMap / asValueVector       the container; an empty one when the value is not one
//   getDescription                   a readable text of any value, nested, for logging
//   ValueMap / ValueVector           std::unordered_map<std::string, Value> / std::vector<Value>
//
// Conversions: numbers convert to each other (float to int truncates toward zero); a bool is 0 or 1;
// a string converts to a number by its leading digits (none: 0) and to bool as false when it is
// empty, "0" or "false"; a number is true when it is not zero; asString prints numbers in their
// shortest exact form and bools as "true" / "false"; null and containers give 0, false and "".
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Only a held container is returned; anything else gives a shared empty one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access turns the value into an (empty) container of that kind when it is not one.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    std::string getDescription() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void reset();
    void copyFrom(const Value& other);
    void describe(std::string& out, int depth) const;

    Type _type = Type::NONE;
    union {
        bool b;
        int i;
        float f;
        double d;
    } _n{};
    std::string _s;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

}  // namespace engine
