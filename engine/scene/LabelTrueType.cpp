/*
 * Sets lines of text with FreeType and returns them as one white picture whose alpha is the glyph
 * coverage. render() asks the process-wide face store for a chain of faces, measures the lines in
 * a first pass and draws the glyphs in a second, since the widest line fixes both picture width
 * and alignment. Each character comes from the first face in the chain that has it. The faces are
 * shared and carry changing state (pixel size, current glyph), so render() holds the store's mutex
 * from start to end.
 */
#include "engine/scene/LabelTrueType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kSubpixel = 64;  // FreeType's 26.6 fixed point
// Larger text would make a picture beyond what a label can sensibly show.
constexpr int kMaxPixelSize = 512;
// Text beyond this is clipped rather than scaled. At the limit the coverage takes 16 MiB and the
// RGBA copy 64 MiB.
constexpr int kMaxImageSide = 4096;

// Debian's font packages: Latin, Greek and Cyrillic first, then a face for CJK.
const std::vector<std::string> kSystemFaces = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

// The FreeType library and every face opened, for the life of the process. Faces are opened
// once per path; a path that failed is not tried again.
class Faces {
public:
    static Faces& instance() {
        static Faces faces;
        return faces;
    }
    // open() and chain() do not lock; the caller must hold this before calling them and for as
    // long as it uses the faces they return.
    std::mutex mutex;

    FT_Face open(const std::string& path) {
        if (!_library) return nullptr;
        const auto it = _faces.find(path);
        if (it != _faces.end()) return it->second;
        FT_Face face = nullptr;
        // Index 0 picks the first face of a collection file such as a .ttc.
        if (FT_New_Face(_library, path.c_str(), 0, &face) != 0) face = nullptr;
        // A face with only fixed bitmap sizes could not be set to an arbitrary pixel size.
        if (face && !FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            face = nullptr;
        }
        // A failure is stored as null, and that entry is what stops a second attempt.
        _faces[path] = face;
        return face;
    }

    // The named file's face first (when it opens), then the system faces.
    std::vector<FT_Face> chain(const std::string& fontFile) {
        std::vector<FT_Face> out;
        if (!fontFile.empty()) {
            const std::string full = FileUtils::getInstance().fullPathForFilename(fontFile);
            FT_Face named = full.empty() ? nullptr : open(full);
            // insert() reports true only the first time a name is added, which limits the message
            // to one per name.
            if (named) out.push_back(named);
            else if (_reported.insert(fontFile).second)
                log("label: font %s cannot be read, a system font stands in", fontFile.c_str());
        }
        for (const std::string& path : kSystemFaces)
            if (FT_Face f = open(path)) out.push_back(f);
        if (out.empty() && !_reportedNoFace) {
            _reportedNoFace = true;
            logError("label: no system font found, the built-in face is used");
        }
        return out;
    }

private:
    Faces() {
        if (FT_Init_FreeType(&_library) != 0) {
            _library = nullptr;
            logError("label: FreeType cannot start");
        }
    }
    // Faces belong to the library, so they are closed before it; afterwards their handles would be
    // dangling.
    ~Faces() {
        for (auto& f : _faces)
            if (f.second) FT_Done_Face(f.second);
        if (_library) FT_Done_FreeType(_library);
    }

    FT_Library _library = nullptr;
    std::map<std::string, FT_Face> _faces;
    std::set<std::string> _reported;
    bool _reportedNoFace = false;
};

// A glyph as the measuring pass leaves it for the drawing pass. The index has meaning only
// together with its own face.
struct PlacedGlyph {
    FT_Face face;
    FT_UInt index;
    int line;
    long penX;  // 26.6, from the line's left
};

// The first face that has the character, else the first face's missing-glyph box.
void findGlyph(const std::vector<FT_Face>& chain, char32_t c, FT_Face* face, FT_UInt* index) {
    // FreeType returns index 0 for a character the face does not map. The chain must not be empty,
    // since the fallback takes its front.
    for (FT_Face f : chain) {
        const FT_UInt i = FT_Get_Char_Index(f, c);
        if (i != 0) {
            *face = f;
            *index = i;
            return;
        }
    }
    *face = chain.front();
    *index = 0;
}

// The share of a line's spare width that goes to its left.
float alignShare(TextAlign align) { return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f; }

}  // namespace

const std::vector<std::string>& LabelTrueType::systemFaces() { return kSystemFaces; }

// Returns true with an empty pixel buffer when there is nothing to draw: a single empty line gives
// width 0 and a height of one line.
bool LabelTrueType::render(const std::string& fontFile, const std::vector<std::u32string>& lines, int pixelSize,
                           TextAlign align, TextImage* out) {
    *out = TextImage();
    Faces& faces = Faces::instance();
    std::lock_guard<std::mutex> lock(faces.mutex);
    const std::vector<FT_Face> chain = faces.chain(fontFile);
    if (chain.empty()) return false;
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Faces are reused between calls, so each one still has the size set by an earlier text until
    // it is set again here.
    for (FT_Face f : chain) FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    const FT_Size_Metrics& metrics = chain.front()->size->metrics;
    // Rounds 26.6 units up to whole pixels: 950 gives (950 + 63) / 64 = 15. The first face sets
    // the baseline and line height even for characters drawn from another face.
    const int ascender = static_cast<int>((metrics.ascender + kSubpixel - 1) / kSubpixel);
    const int lineHeight = std::max(1, static_cast<int>((metrics.height + kSubpixel - 1) / kSubpixel));

    // Pen positions first: the widths decide the picture's size and each line's alignment.
    std::vector<PlacedGlyph> placed;
    std::vector<long> lineWidths(lines.size(), 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        long pen = 0;
        for (char32_t c : lines[l]) {
            PlacedGlyph g{nullptr, 0, static_cast<int>(l), pen};
            findGlyph(chain, c, &g.face, &g.index);
            // A glyph that cannot be loaded is left out and takes no width.
            if (FT_Load_Glyph(g.face, g.index, FT_LOAD_DEFAULT) != 0) continue;
            placed.push_back(g);
            // The advance is in the face's single glyph slot, which the next load overwrites, so
            // it is read at once.
            pen += g.face->glyph->advance.x;
        }
        lineWidths[l] = pen;
    }
    long widest = 0;
    for (long w : lineWidths) widest = std::max(widest, w);
    out->width = std::min(kMaxImageSide, static_cast<int>((widest + kSubpixel - 1) / kSubpixel));
    out->height = std::min(kMaxImageSide, static_cast<int>(lines.size()) * lineHeight);
    if (out->width <= 0 || out->height <= 0) {
        out->width = std::max(0, out->width);
        out->height = std::max(0, out->height);
        return true;
    }
    std::vector<uint8_t> coverage(static_cast<size_t>(out->width) * out->height, 0);
    for (const PlacedGlyph& g : placed) {
        // The slot keeps only the last glyph loaded, so each one is loaded again, this time
        // rendered to a bitmap.
        if (FT_Load_Glyph(g.face, g.index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = g.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // Glyphs without pixels, such as a space, have no buffer; their advance is already counted
        // in the pen positions.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) continue;
        // Spare width in 26.6 units: with a widest line of 6400 and this one 3200, centring shifts
        // by 1600, or 25 pixels.
        const long shift = std::lround((widest - lineWidths[static_cast<size_t>(g.line)]) * alignShare(align));
        const int left = static_cast<int>((g.penX + shift) / kSubpixel) + slot->bitmap_left;
        const int top = g.line * lineHeight + ascender - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            // Glyphs may reach outside their advance or line box, and the picture may have been
            // capped, so rows and columns beyond it are skipped.
            if (y < 0 || y >= out->height) continue;
            // pitch is the byte distance between rows, which can differ from the width.
            const unsigned char* src = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = left + static_cast<int>(col);
                if (x < 0 || x >= out->width) continue;
                uint8_t& dst = coverage[static_cast<size_t>(y) * out->width + x];
                // Neighbouring bitmaps can overlap; keeping the larger value stops the blank part
                // of one from erasing the other.
                dst = std::max(dst, static_cast<uint8_t>(src[col]));
            }
        }
    }
    out->rgba.resize(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        uint8_t* p = &out->rgba[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = coverage[i];
    }
    return true;
}

}  // namespace engine
