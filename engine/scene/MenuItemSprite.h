// A menu item shown by pictures: normal, selected (while pressed) and disabled, one shown at a time.
//
//   MenuItemSprite::create(normal, selected[, disabled], callback)   sprites or any nodes; the
//                                        selected and disabled ones may be null
//   setNormalImage / setSelectedImage / setDisabledImage(node)       swap a picture; the content
//                                        size follows the normal one
//   getNormalImage / getSelectedImage / getDisabledImage
//   setOpacity(o)                        passes the opacity on to the pictures
//
// Pressed without a selected picture, or disabled without a disabled picture, it shows the normal one.
#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (T::*member)(Ref*)) {
        return create(normal, selected, nullptr, bind(target, member));
    }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;

protected:
    MenuItemSprite() = default;
    template <class T>
    static Callback bind(T* target, void (T::*member)(Ref*)) {
        return [target, member](Ref* sender) { (target->*member)(sender); };
    }

private:
    void replaceImage(Node*& slot, Node* image);
    void updateShownImage();

    // Children of the item; the tree owns them.
    Node* _normal = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

}  // namespace engine
