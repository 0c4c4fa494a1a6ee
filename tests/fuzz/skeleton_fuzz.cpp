// libFuzzer target: bytes as skeleton JSON, optionally followed by the atlas marker and atlas text.
#include "SkeletonFuzzInput.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    skeleton_fuzz::run(std::string(reinterpret_cast<const char*>(bytes), size));
    engine::Log::clear();
    return 0;
}
