#include "engine/skeleton/AtlasTextures.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {
namespace skeleton {

namespace {

TextureWrap wrapU(AtlasRepeat r) {
    return r == AtlasRepeat::X || r == AtlasRepeat::XY ? TextureWrap::Repeat : TextureWrap::Clamp;
}
TextureWrap wrapV(AtlasRepeat r) {
    return r == AtlasRepeat::Y || r == AtlasRepeat::XY ? TextureWrap::Repeat : TextureWrap::Clamp;
}

TextureFilter filterOf(const std::string& name) {
    return name == "Nearest" ? TextureFilter::Nearest : TextureFilter::Linear;
}

Texture2D* loadPage(const AtlasPage& page, ImageAlpha alpha) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(page.path);
    if (!full.empty()) {
        Image image;
        if (image.initWithFile(full))
            return Texture2D::createWithImage(image, page.path, page.premultiplied ? ImageAlpha::Premultiplied : alpha);
    }
    logError("skeleton: atlas page %s cannot be read, drawn as a placeholder", page.path.c_str());
    const float factor = Texture2D::getContentScaleFactor();
    Size size(AtlasTextures::kDefaultPlaceholderPoints, AtlasTextures::kDefaultPlaceholderPoints);
    if (page.width > 0 && page.height > 0 && factor > 0) size = Size(page.width / factor, page.height / factor);
    return Texture2D::createPlaceholder(page.path, size);
}

}  // namespace

AtlasTextures AtlasTextures::load(const Atlas* atlas, ImageAlpha alpha) {
    AtlasTextures out;
    if (!atlas) return out;
    for (const AtlasPage& page : atlas->pages()) {
        RefPtr<Texture2D> texture(loadPage(page, alpha));
        if (texture) {
            texture->setWrap(wrapU(page.repeat), wrapV(page.repeat));
            // The canvas samples with one filter; magnification is what shows at the sizes drawn.
            texture->setFilter(filterOf(page.magFilter));
        }
        out._pages.push_back(texture);
    }
    return out;
}

const Texture2D* AtlasTextures::texture(int pageIndex) const {
    if (pageIndex < 0 || static_cast<size_t>(pageIndex) >= _pages.size()) return nullptr;
    return _pages[static_cast<size_t>(pageIndex)].get();
}

}  // namespace skeleton
}  // namespace engine
