// The settings store: bool, int, float and string values by key, kept in one file in the writable
// folder. Safe from any thread (the Java layer reads it from its own).
//
//   UserDefault::getInstance()
//   getBoolForKey(key[, default])      / setBoolForKey(key, value)
//   getIntegerForKey(key[, default])   / setIntegerForKey(key, value)
//   getFloatForKey(key[, default])     / setFloatForKey(key, value)
//   getDoubleForKey(key[, default])    / setDoubleForKey(key, value)
//   getStringForKey(key[, default])    / setStringForKey(key, value)
//   isKeyPresent(key) / deleteValueForKey(key)
//   flush()                            write the store now (temp file, then rename over the old one)
//   getFilePath()                      where it lives
//   reloadFromDisk()                   tests: drop what is in memory and which file it came from;
//                                      the next call opens the store of the writable folder then
//
// Rules: the file is opened on first use, in the writable folder known at that time, and stays the
// store's file for the life of the process; a later writable folder does not move it. Sets stay in memory until flush() or the end of the process. A value is read back
// through the conversions of Value, so an int read as a string gives its digits. The file is a JSON
// document; strings may hold anything (quotes, newlines, any bytes, any length). A file that cannot
// be parsed is renamed "<file>.corrupt-<n>" (the first free n), logged, and the store starts empty.
#pragma once

#include "engine/base/Value.h"

#include <mutex>
#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault& getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());
    void setStringForKey(const std::string& key, const std::string& value);

    bool isKeyPresent(const std::string& key);
    void deleteValueForKey(const std::string& key);
    bool flush();
    std::string getFilePath();

    void reloadFromDisk();

    ~UserDefault();

private:
    UserDefault();
    // Called with the lock held: opens and reads the file on first use.
    void ensureLoaded();
    void load();
    bool writeLocked();
    void set(const std::string& key, Value value);
    Value get(const std::string& key);

    std::mutex _mutex;
    bool _loaded = false;
    bool _dirty = false;
    std::string _path;
    ValueMap _values;
};

}  // namespace engine
