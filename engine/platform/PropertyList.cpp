#include "engine/platform/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

namespace engine {
namespace {

// Raised inside the reader and turned into the one log line at the top.
struct PlistError {
    std::string what;
};

// Deep enough for any real file; a deeper one is refused rather than risking the stack.
constexpr int kMaxDepth = 256;

Value readValue(const pugi::xml_node& node, int depth);

std::string trimmed(const char* text) {
    std::string s(text);
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

Value readInteger(const pugi::xml_node& node) {
    const std::string text = trimmed(node.child_value());
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') throw PlistError{"bad integer \"" + text + "\""};
    if (errno == ERANGE || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return Value(std::strtod(text.c_str(), nullptr));
    return Value(static_cast<int>(v));
}

Value readReal(const pugi::xml_node& node) {
    const std::string text = trimmed(node.child_value());
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw PlistError{"bad real \"" + text + "\""};
    return Value(v);
}

Value readDict(const pugi::xml_node& node, int depth) {
    ValueMap map;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0)
            throw PlistError{std::string("<") + child.name() + "> where a <key> belongs"};
        const std::string key = child.child_value();
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (!value) throw PlistError{"key \"" + key + "\" has no value"};
        map[key] = readValue(value, depth + 1);
        child = value;
    }
    return Value(std::move(map));
}

Value readArray(const pugi::xml_node& node, int depth) {
    ValueVector vector;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) vector.push_back(readValue(child, depth + 1));
    return Value(std::move(vector));
}

Value readValue(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) throw PlistError{"nested too deeply"};
    const char* name = node.name();
    if (!std::strcmp(name, "dict")) return readDict(node, depth);
    if (!std::strcmp(name, "array")) return readArray(node, depth);
    if (!std::strcmp(name, "string") || !std::strcmp(name, "data") || !std::strcmp(name, "date"))
        return Value(std::string(node.child_value()));
    if (!std::strcmp(name, "integer")) return readInteger(node);
    if (!std::strcmp(name, "real")) return readReal(node);
    if (!std::strcmp(name, "true")) return Value(true);
    if (!std::strcmp(name, "false")) return Value(false);
    throw PlistError{std::string("unknown element <") + name + ">"};
}

// The top value: the first element inside <plist>, or the document's first element itself.
Value readTop(const std::string& text, const std::string& source, Value::Type wanted) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    try {
        if (!parsed) throw PlistError{std::string("malformed XML: ") + parsed.description()};
        pugi::xml_node top = doc.document_element();
        if (top && !std::strcmp(top.name(), "plist"))
            top = top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (!top) throw PlistError{"no value"};
        Value v = readValue(top, 0);
        if (v.getType() != wanted)
            throw PlistError{wanted == Value::Type::MAP ? "top is not a dict" : "top is not an array"};
        return v;
    } catch (const PlistError& e) {
        logError("property list %s: %s", source.c_str(), e.what.c_str());
        return Value();
    }
}

Value readFile(const std::string& name, Value::Type wanted) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(name);
    if (full.empty()) {
        logError("property list %s: file not found", name.c_str());
        return Value();
    }
    return readTop(FileUtils::getInstance().getStringFromFile(full), name, wanted);
}
}  // namespace

ValueMap PropertyList::readMapFromFile(const std::string& name) {
    Value v = readFile(name, Value::Type::MAP);
    return std::move(v.asValueMap());
}

ValueVector PropertyList::readVectorFromFile(const std::string& name) {
    Value v = readFile(name, Value::Type::VECTOR);
    return std::move(v.asValueVector());
}

ValueMap PropertyList::readMapFromString(const std::string& text) {
    Value v = readTop(text, "(text)", Value::Type::MAP);
    return std::move(v.asValueMap());
}

ValueVector PropertyList::readVectorFromString(const std::string& text) {
    Value v = readTop(text, "(text)", Value::Type::VECTOR);
    return std::move(v.asValueVector());
}

}  // namespace engine
