/*
 * Shares one texture among the users of a picture file by storing it under the file's full path.
 * addImage() resolves the name through keyFor(), looks for a stored texture, and only then decodes
 * the file or falls back to a placeholder. The resolved paths and the names already reported
 * missing are remembered between calls.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Placeholders live under a key no file path can take.
const std::string kPlaceholderKeyPrefix = "missing:";
}  // namespace

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures released at exit still reach it.
    static TextureCache* cache = new TextureCache();
    return cache;
}

std::string TextureCache::keyFor(const std::string& nameOrFullPath) const {
    if (nameOrFullPath.empty()) return "";
    FileUtils& files = FileUtils::getInstance();
    const uint64_t generation = files.getSearchGeneration();
    // A new generation may lead the same name to another file, so the remembered paths are dropped
    // together.
    if (generation != _resolvedGeneration) {
        _resolved.clear();
        _resolvedGeneration = generation;
    }
    auto it = _resolved.find(nameOrFullPath);
    if (it != _resolved.end()) return it->second;
    const std::string full = files.fullPathForFilename(nameOrFullPath);
    // Only names that were found are kept: a picture written later (a download) is still found.
    if (full.empty()) return kPlaceholderKeyPrefix + nameOrFullPath;
    _resolved.emplace(nameOrFullPath, full);
    return full;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        logError("texture cache: a picture with no name");
        return nullptr;
    }
    const std::string key = keyFor(name);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second.get();
    // The prefix means no file was found. The plain name is passed on, as placeholderFor() adds
    // the prefix itself.
    if (key.compare(0, kPlaceholderKeyPrefix.size(), kPlaceholderKeyPrefix) == 0) return placeholderFor(name);

    Image image;
    Texture2D* texture = image.initWithFile(key) ? Texture2D::createWithImage(image, name) : nullptr;
    if (!texture) {
        // The decoder has said why in its one line; the placeholder stands under the file's key,
        // so asking again neither decodes nor logs again.
        _reportedMissing.insert(name);
        // The name is already recorded, so no second log line follows. The placeholder ends up
        // under two keys, its own and the file's path.
        Texture2D* placeholder = placeholderFor(name);
        if (placeholder) _textures[key] = placeholder;
        return placeholder;
    }
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::placeholderFor(const std::string& name) {
    // insert() reports true only for a new name, which limits the log to one line per name until
    // reset(), with placeholders on or off.
    if (_reportedMissing.insert(name).second) log("missing picture: %s", name.c_str());
    if (!_placeholdersEnabled) return nullptr;
    const std::string key = kPlaceholderKeyPrefix + name;
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second.get();
    Texture2D* texture = Texture2D::createPlaceholder(name, kPlaceholderSize);
    if (texture) _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return texture;
    // The key is stored as given, not resolved; getTextureForKey() therefore tries the raw key
    // before the resolved path.
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& nameOrFullPath) const {
    auto it = _textures.find(nameOrFullPath);
    if (it == _textures.end()) it = _textures.find(keyFor(nameOrFullPath));
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Goes through the whole map, since one texture can stand under several keys.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.get() == texture) it = _textures.erase(it);
        else ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& nameOrFullPath) {
    if (_textures.erase(nameOrFullPath) == 0) _textures.erase(keyFor(nameOrFullPath));
}

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference, so nothing else is using the texture.
        if (it->second->getReferenceCount() == 1) it = _textures.erase(it);
        else ++it;
    }
}

void TextureCache::reset() {
    _textures.clear();
    _resolved.clear();
    // Forgetting these names lets a missing picture be logged again.
    _reportedMissing.clear();
    _placeholdersEnabled = true;
}

}  // namespace engine
