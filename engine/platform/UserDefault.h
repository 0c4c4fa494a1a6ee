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
//   flush()                            write the store now (temp file, then rename over the old one);
//                                      false when nothing could be written (the values stay unsaved)
//   getFilePath()                      where it lives ("" while no writable folder is set)
//   isLoaded()                         its file has been read (or found absent)
//   reloadFromDisk()                   tests: drop what is in memory and which file it came from;
//                                      the next call opens the store of the writable folder then
//
// Rules: the store lives in the first writable folder that is set (the platform sets it at start)
// and stays in that file for the life of the process; a later writable folder does not move it.
// Before a writable folder is set, reads give the defaults and sets wait in memory: nothing is
// read or written elsewhere. Sets stay in memory until flush() or the end of the process. A value is
// read back through the conversions of Value, so an int read as a string gives its digits. The file
// is a JSON document; strings may hold anything (quotes, newlines, any bytes, any length).
// Only a file read whole that does not parse is renamed "<file>.corrupt-<n>" (the first free n),
// logged, and the store starts empty. A file that cannot be opened or read now (no descriptor
// left, a read error) is left as it is: it is read again at the next use and before any write,
// and nothing is written over it until it has been read; values set meanwhile are laid over what
// is read. A write that fails leaves the values unsaved, and the next flush writes them again.
// At first opening, temporary files of the store left by writers that are gone are removed.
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
    bool isLoaded();

    void reloadFromDisk();

    ~UserDefault();

private:
    UserDefault();
    // Called with the lock held: finds the file once a writable folder is set, then reads it until
    // a read succeeds. False while it has not been read.
    bool ensureLoaded();
    enum class ReadResult { Read, Absent, SetAside, Unreadable };
    ReadResult readFile(ValueMap& into);
    bool writeLocked();
    void set(const std::string& key, Value value);
    Value get(const std::string& key);

    std::mutex _mutex;
    std::string _path;   // empty until a writable folder is set
    bool _read = false;  // _saved holds the file's values
    ValueMap _saved;     // as the file holds them (once read)
    // Sets (a value) and deletions (null) not yet written, laid over _saved.
    ValueMap _pending;
    bool _loggedUnreadable = false;
};

}  // namespace engine
