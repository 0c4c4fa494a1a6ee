// One cross-promotion entry, as the list document gives it, and the tests that decide whether it
// may be offered to the Java layer.
//
//   CustomCBData::setInstalledChecker(fn)   fn(entry) says whether its app is installed (any thread)
//   CustomCBData::isInstalled(entry)        the checker's answer; false while none is set
//   entry.getLocalImagePath()               full path of its picture, or "" (then starts the download)
//   entry.isOfferable()                     an id, a picture on the device, and its app not installed
//   entry.isAvailable()                     offerable and its bundle id not yet marked shown
//   a < b                                   higher weight first, then lower id
#pragma once

#include <functional>
#include <string>

struct CustomCBData {
    using InstalledChecker = std::function<bool(const CustomCBData&)>;
    static constexpr int kNoId = -1;

    int id = kNoId;
    std::string name;
    std::string description;
    int weight = 0;
    std::string bundleId;
    std::string imageURL;
    std::string storeURL;

    bool operator<(const CustomCBData& other) const;

    static void setInstalledChecker(InstalledChecker checker);
    static bool isInstalled(const CustomCBData& entry);

    std::string getLocalImagePath() const;
    bool isOfferable() const;
    bool isAvailable() const;
};
