// A picture stored inside a particle file: base64 text of a gzip (or zlib) stream of a PNG.
//
//   decodeParticleTextureData(text, name)   the texture, or null with a log line naming `name`
#pragma once

#include <string>

namespace engine {

class Texture2D;

// Returns an autoreleased texture.
Texture2D* decodeParticleTextureData(const std::string& base64, const std::string& name);

}  // namespace engine
