// The pictures of an atlas's pages, ready to draw. A page whose picture cannot be read is served
// as a placeholder of the page's size, with one log line naming it, so the skeleton still shows.
//
//   AtlasTextures::load(atlas)     one texture per page, in page order (empty for a null atlas)
//   texture(pageIndex)             the page's texture, or null for an index out of range
//   count()                        number of pages
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/Atlas.h"

#include <vector>

namespace engine {
namespace skeleton {

class AtlasTextures {
public:
    // A page that names no size gets a placeholder of this many points a side.
    static constexpr float kDefaultPlaceholderPoints = 64;

    static AtlasTextures load(const Atlas* atlas);
    const Texture2D* texture(int pageIndex) const;
    size_t count() const { return _pages.size(); }

private:
    std::vector<RefPtr<Texture2D>> _pages;
};

}  // namespace skeleton
}  // namespace engine
