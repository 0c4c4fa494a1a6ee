// The pictures of an atlas's pages, ready to draw. A page whose picture cannot be read is served
// as a placeholder of the page's size, with one log line naming it, so the skeleton still shows.
//
//   AtlasTextures::load(atlas[, alpha])   one texture per page, in page order (empty for a null
//                                  atlas); a page marked premultiplied, or every page when alpha
//                                  says so, is taken as saved premultiplied and not multiplied again
//
// Each page's texture filters as its "filter:" line asks (nearest or linear, linear by default)
// and wraps as its "repeat:" line asks.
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

    static AtlasTextures load(const Atlas* atlas, ImageAlpha alpha = ImageAlpha::Straight);
    const Texture2D* texture(int pageIndex) const;
    size_t count() const { return _pages.size(); }

private:
    std::vector<RefPtr<Texture2D>> _pages;
};

}  // namespace skeleton
}  // namespace engine
