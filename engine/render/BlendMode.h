// How a drawn pixel combines with what is already there.
//
//   BlendMode::Normal     source-over with premultiplied alpha (what a phone screen shows)
//   BlendMode::Additive   source added to the destination, saturating (glows, sparkles)
#pragma once

namespace engine {

enum class BlendMode { Normal, Additive };

}  // namespace engine
