#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>

namespace engine {
namespace {
constexpr int kFormatVersion = 1;
constexpr const char* kVersionKey = "version";
constexpr const char* kValuesKey = "values";

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

Value fromJson(const rapidjson::Value& v) {
    if (v.IsBool()) return Value(v.GetBool());
    if (v.IsInt()) return Value(v.GetInt());
    if (v.IsNumber()) return Value(v.GetDouble());
    if (v.IsString()) return Value(std::string(v.GetString(), v.GetStringLength()));
    return Value();
}

template <class Writer>
void toJson(Writer& w, const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN: w.Bool(v.asBool()); break;
        case Value::Type::INTEGER: w.Int(v.asInt()); break;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: w.Double(v.asDouble()); break;
        default: {
            const std::string s = v.asString();
            w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
}

// Moves an unreadable store out of the way so that it can be looked at later.
void setAside(const std::string& path, const std::string& why) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!exists(aside)) break;
    }
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        logError("settings store %s cannot be read (%s); set aside as %s, starting from defaults", path.c_str(),
                 why.c_str(), aside.c_str());
    else
        logError("settings store %s cannot be read (%s) nor set aside; starting from defaults", path.c_str(),
                 why.c_str());
}
}  // namespace

UserDefault& UserDefault::getInstance() {
    // FileUtils first, so that it outlives the store's flush at exit.
    FileUtils::getInstance();
    static UserDefault instance;
    return instance;
}

UserDefault::UserDefault() = default;

UserDefault::~UserDefault() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_pending.empty() && ensureLoaded()) writeLocked();
}

// The store stays in the file it was first opened from: a later writable folder is only where
// pictures go, and following it would leave every saved value behind. Until the platform has set
// a writable folder there is no file to read: the default temporary folder would be thrown away.
bool UserDefault::ensureLoaded() {
    if (_read) return true;
    if (_path.empty()) {
        FileUtils& files = FileUtils::getInstance();
        if (!files.hasWritablePath()) return false;
        _path = files.getWritablePath() + kFileName;
        files.removeStaleTemporaries(_path);
    }
    ValueMap values;
    const ReadResult result = readFile(values);
    if (result == ReadResult::Unreadable) return false;
    _saved = std::move(values);
    _read = true;
    _loggedUnreadable = false;
    return true;
}

UserDefault::ReadResult UserDefault::readFile(ValueMap& into) {
    errno = 0;
    FILE* f = std::fopen(_path.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return ReadResult::Absent;
        if (!_loggedUnreadable)
            logError("settings store %s cannot be opened now (%s); left as it is, read again later", _path.c_str(),
                     std::strerror(errno));
        _loggedUnreadable = true;
        return ReadResult::Unreadable;
    }
    std::string text;
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool readError = std::ferror(f) != 0;
    const int readErrno = errno;
    std::fclose(f);
    if (readError) {
        if (!_loggedUnreadable)
            logError("settings store %s cannot be read now (%s); left as it is, read again later", _path.c_str(),
                     std::strerror(readErrno));
        _loggedUnreadable = true;
        return ReadResult::Unreadable;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::string why;
    if (doc.HasParseError()) why = rapidjson::GetParseError_En(doc.GetParseError());
    else if (!doc.IsObject() || !doc.HasMember(kValuesKey) || !doc[kValuesKey].IsObject())
        why = "not a settings document";
    if (!why.empty()) {
        setAside(_path, why);
        return ReadResult::SetAside;
    }
    for (auto it = doc[kValuesKey].MemberBegin(); it != doc[kValuesKey].MemberEnd(); ++it)
        into[std::string(it->name.GetString(), it->name.GetStringLength())] = fromJson(it->value);
    return ReadResult::Read;
}

// Called once the file has been read: the file's values with the pending ones laid over them.
bool UserDefault::writeLocked() {
    ValueMap merged = _saved;
    for (const auto& entry : _pending) {
        if (entry.second.isNull()) merged.erase(entry.first);
        else merged[entry.first] = entry.second;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key(kVersionKey);
    w.Int(kFormatVersion);
    w.Key(kValuesKey);
    w.StartObject();
    for (const auto& entry : merged) {
        w.Key(entry.first.data(), static_cast<rapidjson::SizeType>(entry.first.size()));
        toJson(w, entry.second);
    }
    w.EndObject();
    w.EndObject();
    if (!FileUtils::getInstance().writeBytesToFile(buffer.GetString(), buffer.GetSize(), _path)) return false;
    _saved = std::move(merged);
    _pending.clear();
    return true;
}

void UserDefault::set(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    _pending[key] = std::move(value);
}

Value UserDefault::get(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto pending = _pending.find(key);
    if (pending != _pending.end()) return pending->second;
    auto it = _saved.find(key);
    return it == _saved.end() ? Value() : it->second;
}
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value v = get(key);
    return v.isNull() ? defaultValue : v.asBool();
}
void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value v = get(key);
    return v.isNull() ? defaultValue : v.asInt();
}
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value v = get(key);
    return v.isNull() ? defaultValue : v.asFloat();
}
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value v = get(key);
    return v.isNull() ? defaultValue : v.asDouble();
}
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value v = get(key);
    return v.isNull() ? defaultValue : v.asString();
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

bool UserDefault::isKeyPresent(const std::string& key) { return !get(key).isNull(); }

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    // Null marks a deletion, laid over the file like a set; none is needed for a key nobody holds.
    if (_pending.count(key) || !_read || _saved.count(key)) _pending[key] = Value();
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!ensureLoaded()) {
        if (_path.empty() && !_pending.empty())
            logError("settings store: no writable folder is set yet; %zu value(s) kept unsaved", _pending.size());
        return _pending.empty();
    }
    return _pending.empty() ? true : writeLocked();
}

std::string UserDefault::getFilePath() {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    return _path;
}

bool UserDefault::isLoaded() {
    std::lock_guard<std::mutex> lock(_mutex);
    return ensureLoaded();
}

void UserDefault::reloadFromDisk() {
    std::lock_guard<std::mutex> lock(_mutex);
    _path.clear();
    _read = false;
    _saved.clear();
    _pending.clear();
    _loggedUnreadable = false;
}

}  // namespace engine
