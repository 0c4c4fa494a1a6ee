#include "AppFrame/CustomCBData.h"

#include "AppFrame/AppConfigAux.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "engine/platform/FileUtils.h"

#include <mutex>

namespace {

constexpr const char* kShippedImageFolder = "Configs/Images/";

std::mutex& checkerMutex() {
    static std::mutex mutex;
    return mutex;
}

CustomCBData::InstalledChecker& checker() {
    static CustomCBData::InstalledChecker fn;
    return fn;
}

}  // namespace

bool CustomCBData::operator<(const CustomCBData& other) const {
    if (weight != other.weight) return weight > other.weight;
    return id < other.id;
}

void CustomCBData::setInstalledChecker(InstalledChecker fn) {
    std::lock_guard<std::mutex> lock(checkerMutex());
    checker() = std::move(fn);
}

bool CustomCBData::isInstalled(const CustomCBData& entry) {
    InstalledChecker fn;
    {
        std::lock_guard<std::mutex> lock(checkerMutex());
        fn = checker();
    }
    // Until the launch installs a test, nothing counts as installed.
    return fn ? fn(entry) : false;
}

std::string CustomCBData::getLocalImagePath() const {
    const std::string name = CustomCBImageDownload::getSafeImageName(imageURL);
    if (name.empty()) return std::string();
    auto& files = engine::FileUtils::getInstance();
    const std::string shipped = files.fullPathForFilename(kShippedImageFolder + name);
    if (!shipped.empty() && files.isFileExist(shipped)) return shipped;
    const std::string local = CustomCBImageDownload::getImageFolder() + name;
    if (files.isFileExist(local)) return local;
    CustomCBImageDownload::getInstance()->downloadImage(imageURL);
    return std::string();
}

bool CustomCBData::isOfferable() const { return id != kNoId && !getLocalImagePath().empty() && !isInstalled(*this); }

bool CustomCBData::isAvailable() const {
    return isOfferable() && !AppConfigAux::getInstance()->isMarkedShown(bundleId);
}
