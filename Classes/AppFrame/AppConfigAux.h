// The remote configuration's worker: builds the addresses, fetches the version file, the
// configuration and the cross-promotion list over HTTP, caches the last good documents in the
// settings store, retries and throttles refreshes, and chooses the cross-promotion entry to show.
//
//   AppConfigAux::getInstance()
//   setAppVersion(v) / getAppVersion()               a piece of the version and configuration addresses
//   setConfigHost(h) / getConfigHost()               the host both bases are built on; the build's
//                                                    GAME_CONFIG_HOST, empty unless the build sets one
//   setConfigBaseURL(u) / setListBaseURL(u)          replace one base (tests point them at loopback)
//   isConfigured()                                   both bases known; else nothing is requested
//                                                    and the cached or shipped copies are used
//   refreshConfig()                                  frame loop: a refresh, dropped within 90 s of the last
//   doRefreshConfig(dt)                              one attempt (also the 45 s retry timer)
//   getAppConfigVersionURL() / getAppConfigURL() / getCustomCBConfigURL(ccbVersion)
//   requestWebAppConfigVersion(cb) / requestWebAppConfig(cb) / requestWebCustomCBConfig(ccb, cb)
//   webAppConfigVersionCallback / webAppConfigCallback / webCustomCBConfigCallback   HTTP answers
//   getResponseResult(client, response)              the body, or "" (logged) on failure
//   getLocalAppConfigVersion() / setLocalAppConfigVersion(v)
//   getLocalAppConfigData() / setLocalAppConfigData(record, raw)       loads cache or resource first
//   getLocalCustomCBDatas() / setLocalCustomCBDatas(list, raw)         loads cache or resource first
//   randomCustomCBWeight()                           deal a new showing order, clear the shown marks
//   getShowingCustomCBData()                         the entry to show, kept until it is marked shown
//   setCurrentCustomCBShowed()                       mark it shown
//   isMarkedShown(bundleId)
//   handleError(message)                             hook for a missing local document; does nothing
//
// Threads: HTTP answers and timers run on the frame loop; the getters and the entry calls may come
// from the Java layer's thread. One lock guards the record, the list, the marks, the chosen entry
// and the callback maps, and the getters hand out copies. No Java call is made with the lock held:
// the installed-app test and the picture lookups run on a copy of the list, outside it.
//
// Every document request takes at most appconfig::kMaxDocumentBytes of body.
#pragma once

#include "AppFrame/AppConfigData.h"
#include "AppFrame/CustomCBData.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine

class AppConfigAux : public engine::Ref {
public:
    using CustomCBList = std::vector<CustomCBData>;
    using VersionCallback = std::function<void(const std::string& version)>;
    using ConfigCallback = std::function<void(const AppConfigData& record, const std::string& raw)>;
    using ListCallback = std::function<void(const CustomCBList& list, const std::string& raw)>;

    static constexpr const char* kConfigPath = "/tarvores/projconfig/test";
    static constexpr const char* kListPath = "/tarvores/ccbconfig/configzc";
    static constexpr const char* kPlatform = "android";
    static constexpr const char* kVersionCacheKey = "kAppConfigVersionCache";
    static constexpr const char* kConfigCacheKey = "kAppConfigCache";
    static constexpr const char* kListCacheKey = "kCustomCBCache";
    static constexpr const char* kConfigResource = "Configs/JSON/appconfig.json";
    static constexpr const char* kListResource = "Configs/JSON/ccbconfig.json";
    static constexpr float kRefreshThrottleSeconds = 90.0f;
    static constexpr float kRetryDelaySeconds = 45.0f;
    static constexpr int kMaxAttempts = 3;

    static AppConfigAux* getInstance();

    virtual std::string getAppVersion() const;
    virtual void setAppVersion(const std::string& version);
    virtual std::string getLocalAppConfigVersion();
    virtual void setLocalAppConfigVersion(const std::string& version);
    virtual AppConfigData getLocalAppConfigData();
    virtual void setLocalAppConfigData(const AppConfigData& record, const std::string& raw);
    virtual CustomCBList getLocalCustomCBDatas();
    virtual void setLocalCustomCBDatas(const CustomCBList& list, const std::string& raw);

    static std::string buildConfigHost();
    void setConfigHost(const std::string& host);
    std::string getConfigHost() const;
    bool isConfigured() const;
    void setConfigBaseURL(const std::string& url);
    std::string getConfigBaseURL() const;
    void setListBaseURL(const std::string& url);
    std::string getListBaseURL() const;

    void refreshConfig();
    void doRefreshConfig(float dt);

    std::string getAppConfigVersionURL() const;
    std::string getAppConfigURL() const;
    std::string getCustomCBConfigURL(const std::string& ccbVersion) const;

    void requestWebAppConfigVersion(VersionCallback callback);
    void requestWebAppConfig(ConfigCallback callback);
    void requestWebCustomCBConfig(const std::string& ccbVersion, ListCallback callback);

    void webAppConfigVersionCallback(engine::HttpClient* client, engine::HttpResponse* response);
    void webAppConfigCallback(engine::HttpClient* client, engine::HttpResponse* response);
    void webCustomCBConfigCallback(engine::HttpClient* client, engine::HttpResponse* response);
    static std::string getResponseResult(engine::HttpClient* client, engine::HttpResponse* response);

    static bool parseAppConfig(const std::string& text, AppConfigData& record);
    static bool parseCustomCBConfig(const std::string& text, CustomCBList& list);

    virtual void handleError(const std::string& message);

    void randomCustomCBWeight();
    CustomCBData getShowingCustomCBData();
    void setCurrentCustomCBShowed();
    bool isMarkedShown(const std::string& bundleId) const;

    int getAttempts() const;

protected:
    AppConfigAux() = default;

private:
    // Tests reach the worker's state through a probe of their own.
    friend struct AppConfigAuxProbe;

    // Called with the lock held.
    const AppConfigData& configLocked();
    CustomCBList& listLocked();
    void dealLocked();
    // Whether each entry of the list (and the chosen one) may be offered, found without the lock.
    using Offerable = std::map<std::string, bool>;
    static std::string offerKey(const CustomCBData& entry);
    Offerable findOfferable();
    bool availableLocked(const CustomCBData& entry, const Offerable& offerable) const;
    std::optional<CustomCBData> chooseLocked(const Offerable& offerable);

    // Sends a GET whose answer goes to handler; returns the request (a key of the callback maps).
    engine::HttpRequest* send(const std::string& url,
                              void (AppConfigAux::*handler)(engine::HttpClient*, engine::HttpResponse*));
    template <class Fn>
    Fn takeCallback(std::map<engine::HttpRequest*, Fn>& callbacks, engine::HttpResponse* response);
    void onVersion(const std::string& version);

    mutable std::recursive_mutex _mutex;
    std::string _appVersion;
    std::string _localVersion;
    AppConfigData _config;
    CustomCBList _list;
    // Taken once the settings store had read its file (or stored since): not looked up again.
    bool _configSettled = false;
    bool _listSettled = false;
    std::map<std::string, bool> _shown;
    std::optional<CustomCBData> _chosen;
    std::map<engine::HttpRequest*, VersionCallback> _versionCallbacks;
    std::map<engine::HttpRequest*, ConfigCallback> _configCallbacks;
    std::map<engine::HttpRequest*, ListCallback> _listCallbacks;
    std::int64_t _lastRequestTime = 0;
    int _attempts = 0;
    std::string _configHost = buildConfigHost();
    std::string _configBaseURL;
    std::string _listBaseURL;
    bool _loggedUnconfigured = false;
};
