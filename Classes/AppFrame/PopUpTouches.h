// The touch listener of a pop-up that stands over its own shaded modal layer: one by one, at the
// pop-up's place in the screen order, handing every phase to the layer's own touch handlers. It
// does not swallow: the modal layer beneath does.
//
//   PopUpTouches::listenBesideModal(layer)
#pragma once

namespace engine {
class Layer;
}

namespace PopUpTouches {

void listenBesideModal(engine::Layer* layer);

}  // namespace PopUpTouches
