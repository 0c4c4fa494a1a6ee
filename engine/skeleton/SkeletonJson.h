// Reads skeleton files (JSON of the 2.1 generation) into SkeletonData. Lengths, positions,
// attachment sizes and vertices are multiplied by the loader scale. A file that is missing,
// truncated or malformed gives null and one log line naming the file and the reason.
//
//   SkeletonJson(atlas)          attachments look their regions up in this atlas (may be null)
//   setScale(s)                  loader scale, 1 by default
//   readFile(path)               parse a file
//   readText(text, name)         parse text; name is used in log lines
//   lastError()                  the reason of the last failure, empty after a success
#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace engine {
namespace skeleton {

class SkeletonJson {
public:
    explicit SkeletonJson(std::shared_ptr<const Atlas> atlas = nullptr) : _atlas(std::move(atlas)) {}
    void setScale(float scale) { _scale = scale; }
    float scale() const { return _scale; }
    std::shared_ptr<SkeletonData> readFile(const std::string& path);
    std::shared_ptr<SkeletonData> readText(const std::string& text, const std::string& name);
    const std::string& lastError() const { return _error; }

private:
    std::shared_ptr<const Atlas> _atlas;
    float _scale = 1;
    std::string _error;
};

}  // namespace skeleton
}  // namespace engine
