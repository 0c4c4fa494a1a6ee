// The burst of stars that marks a tool or a piece of clothing as ready: one particle system from
// kFile at the node's centre, above its other children, gone once it has burnt out.
//
//   CentredSparkle::addTo(node[, tag])   the burst as node's child at z kZ (and tag); null when
//                                        node is null (an unreadable file gives a burst that
//                                        leaves at once)
#pragma once

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace CentredSparkle {

constexpr const char* kFile = "jilu_ok.plist";
constexpr int kZ = 11;

engine::ParticleSystem* addTo(engine::Node* node);
engine::ParticleSystem* addTo(engine::Node* node, int tag);

}  // namespace CentredSparkle
