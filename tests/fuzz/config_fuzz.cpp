// libFuzzer target: the same bytes as a version document, a configuration and a cross-promotion
// list, then the name checks over whatever the list yielded.
#include "AppFrame/ConfigDocuments.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    appconfig::parseVersionDocument(text);
    AppConfigData record;
    if (appconfig::parseAppConfig(text, record) && !appconfig::isSafeVersionText(record.ccbVersion)) __builtin_trap();
    std::vector<CustomCBData> list;
    appconfig::parseCustomCBConfig(text, list);
    if (list.size() > appconfig::kMaxEntries) __builtin_trap();
    for (const CustomCBData& entry : list) {
        const std::string name = CustomCBImageDownload::getSafeImageName(entry.imageURL);
        if (name.find('/') != std::string::npos || name == "." || name == "..") __builtin_trap();
    }
    engine::Log::clear();
    return 0;
}
