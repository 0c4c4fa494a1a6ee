/*
 * Keeps the one Configuration, made at the first getInstance() call.
 */
#include "engine/platform/Configuration.h"

namespace engine {

Configuration& Configuration::getInstance() {
    static Configuration instance;
    return instance;
}

}  // namespace engine
