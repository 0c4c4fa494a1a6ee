// The configuration tests' server: replies set per path by each test, 404 elsewhere.
#pragma once

#include "support/LoopbackHttpServer.h"

using ConfigHttpServer = LoopbackHttpServer;
