// A row of small pictures, one per character, used instead of a font for numbers on screen. The
// owner maps each character to a picture, then sets a text; the label rebuilds its row.
//
//   KLImageLabelSprite::node()                        an empty label
//   mapTextWithImageName(character, pictureName)      replaces an earlier mapping
//   setAnchorPoint(point)                             the anchor each picture gets at the next
//                                                     rebuild (the label's own anchor stays)
//   setTextWithSpace(text, space, fileType, alignment) rebuild the row
//   setText(text) / getText()                         rebuild with the stored settings / the row's text
//   setSpace / getSpace, setFileType / getFileType, setAlignment / getAlignment
//   setColor(colour)                                  colours the pictures now in the row
//   getImageLabelCount() / getImagePictures()         the pictures of the row
//
// File type 0 makes pictures from files, any other value from named sprite frames. Alignment 0
// starts the row at x = 0, 1 centres it, any other value ends it at x = 0. A text of at most one
// character stores a space of 0 (the row built then still uses the given space).
#pragma once

#include <map>
#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

enum KLImageLabelSpriteFileType { kKLImageLabelFromFile = 0, kKLImageLabelFromFrame = 1 };
enum KLImageLabelSpriteTextAlignment { kKLImageLabelLeft = 0, kKLImageLabelCenter = 1, kKLImageLabelRight = 2 };

class KLImageLabelSprite : public engine::Node {
public:
    static KLImageLabelSprite* node();

    void setColor(const engine::Color3B& color) override;

    virtual std::string getText() const { return _shownText; }
    virtual void setText(const std::string& text);
    virtual float getSpace() const { return _space; }
    virtual void setSpace(float space) { _space = space; }
    virtual int getFileType() const { return _fileType; }
    virtual void setFileType(int fileType) { _fileType = fileType; }
    virtual int getAlignment() const { return _alignment; }
    virtual void setAlignment(int alignment) { _alignment = alignment; }

    void mapTextWithImageName(const char* character, const char* pictureName);
    // By value on purpose: it does not replace the node's own anchor, so it hides Node's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void setAnchorPoint(engine::Vec2 anchor) { _pictureAnchor = anchor; }
#pragma GCC diagnostic pop
    void setTextWithSpace(const std::string& text, float space, int fileType, int alignment);
    size_t getImageLabelCount() const { return _pictures.size(); }
    const engine::Vector<engine::Sprite*>& getImagePictures() const { return _pictures; }

protected:
    KLImageLabelSprite() = default;
    static engine::Sprite* makePicture(const std::string& name, int fileType);

    engine::Vector<engine::Sprite*> _pictures;
    std::map<std::string, std::string> _pictureMap;
    engine::Vec2 _pictureAnchor;
    float _space = 0;
    int _fileType = kKLImageLabelFromFile;
    int _alignment = kKLImageLabelLeft;
    std::string _shownText;
};
