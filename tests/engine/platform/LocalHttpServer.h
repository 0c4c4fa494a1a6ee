// The HTTP client tests' server, with fixed routes:
//   /ok        200 "hello"            /missing   404 "nope"
//   /slow      200 after kSlowSeconds (or at once when the server stops)
//   /delay     200 "delayed" after kDelaySeconds
//   /redirect  302 to /ok
// Any other path answers like /ok.
#pragma once

#include "support/LoopbackHttpServer.h"

class LocalHttpServer : public LoopbackHttpServer {
public:
    static constexpr double kSlowSeconds = 5.0;
    static constexpr double kDelaySeconds = 0.4;

    LocalHttpServer() {
        setDefault({200, "hello", 0, {}});
        set("/missing", 404, "nope");
        set("/slow", {200, "hello", kSlowSeconds, {}});
        set("/delay", {200, "delayed", kDelaySeconds, {}});
        set("/redirect", {302, "", 0, "Location: /ok\r\n"});
    }

    static std::string closedPortUrl() { return closedBaseUrl() + "/ok"; }
};
