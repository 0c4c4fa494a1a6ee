// The remote configuration record: the settings the Java layer reads for its advertising and
// promotion, and the version of the cross-promotion list to fetch. A plain copyable value.
//
//   AppConfigData record;          the defaults, not valid
//   if (record) ...                true once a configuration document was parsed into it
#pragma once

#include <string>

struct AppConfigData {
    static constexpr const char* kDefaultCcbVersion = "1.0.0";

    bool valid = false;
    bool friendGame = false;
    bool moreGame = false;
    bool ratingPage = false;
    float showCBRateMiniGame = 0.5f;
    float showCBRateGame = 1.0f;
    float HBannerShowTime = 2.0f;
    bool stickee = false;
    float friendGameRate = 0.7f;
    std::string ccbVersion = kDefaultCcbVersion;

    explicit operator bool() const { return valid; }
};
