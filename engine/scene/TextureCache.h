// The texture cache: every picture is decoded once and shared by the sprites that show it.
//
//   TextureCache::getInstance()                 the one cache (the director resets it for tests)
//   addImage(name)                              the texture of a picture, found through FileUtils'
//                                               search paths and cached by its full path; a missing
//                                               or unreadable picture gives a placeholder (or null)
//   addImage(texture, key)                      puts a texture made elsewhere under a key
//   getTextureForKey(nameOrFullPath)            a cached texture, or null; never loads
//   removeTexture(texture) / removeTextureForKey(key) / removeAllTextures()
//   removeUnusedTextures()                      drops textures only the cache holds
//   setPlaceholdersEnabled(bool)                tests: off makes a missing picture give null
//   kPlaceholderSize                            the size of a placeholder, in design points
//
// A placeholder is drawn in a colour of its own; a missing picture's name is logged once ("missing
// picture: NAME") however often it is asked for; an unreadable file is logged once by the decoder
// and its placeholder cached under its path. Names found once are remembered with their full
// paths, so a cached picture is found without asking the file system; that memory is dropped
// whenever FileUtils' root or search paths change. The cache is used from the frame loop only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static constexpr Size kPlaceholderSize{64, 64};

    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& name);
    Texture2D* addImage(Texture2D* texture, const std::string& key);
    Texture2D* getTextureForKey(const std::string& nameOrFullPath) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& nameOrFullPath);
    void removeAllTextures();
    void removeUnusedTextures();
    size_t getTextureCount() const { return _textures.size(); }

    void setPlaceholdersEnabled(bool enabled) { _placeholdersEnabled = enabled; }
    bool arePlaceholdersEnabled() const { return _placeholdersEnabled; }

    // Tests: no textures, placeholders on, every missing name may be logged again.
    void reset();

private:
    TextureCache() = default;
    std::string keyFor(const std::string& nameOrFullPath) const;
    Texture2D* placeholderFor(const std::string& name);

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    // Name -> full path, valid for one search generation of FileUtils.
    mutable std::unordered_map<std::string, std::string> _resolved;
    mutable uint64_t _resolvedGeneration = 0;
    std::set<std::string> _reportedMissing;
    bool _placeholdersEnabled = true;
};

}  // namespace engine
