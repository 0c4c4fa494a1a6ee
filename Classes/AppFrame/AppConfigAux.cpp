#include "AppFrame/AppConfigAux.h"

#include "AppFrame/ConfigDocuments.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <set>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr long kStatusOk = 200;
using Lock = std::lock_guard<std::recursive_mutex>;

std::string format(const char* pattern, const std::string& a, const std::string& b, const std::string& c) {
    const int n = std::snprintf(nullptr, 0, pattern, a.c_str(), b.c_str(), c.c_str());
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(&out[0], out.size() + 1, pattern, a.c_str(), b.c_str(), c.c_str());
    return out;
}

void storeString(const char* key, const std::string& value) {
    auto& store = engine::UserDefault::getInstance();
    store.setStringForKey(key, value);
    store.flush();
}

}  // namespace

AppConfigAux* AppConfigAux::getInstance() {
    static AppConfigAux* instance = [] {
        auto* aux = new AppConfigAux();
        aux->setConfigHost(buildConfigHost());
        return aux;
    }();
    return instance;
}

#ifndef GAME_CONFIG_HOST
#define GAME_CONFIG_HOST ""
#endif

std::string AppConfigAux::buildConfigHost() { return GAME_CONFIG_HOST; }

// --- values -------------------------------------------------------------------------------------

std::string AppConfigAux::getAppVersion() const {
    Lock lock(_mutex);
    return _appVersion;
}

void AppConfigAux::setAppVersion(const std::string& version) {
    Lock lock(_mutex);
    _appVersion = version;
}

std::string AppConfigAux::getLocalAppConfigVersion() {
    Lock lock(_mutex);
    if (_localVersion.empty()) _localVersion = engine::UserDefault::getInstance().getStringForKey(kVersionCacheKey);
    return _localVersion;
}

void AppConfigAux::setLocalAppConfigVersion(const std::string& version) {
    Lock lock(_mutex);
    _localVersion = version;
    storeString(kVersionCacheKey, version);
}

AppConfigData AppConfigAux::getLocalAppConfigData() {
    Lock lock(_mutex);
    return configLocked();
}

void AppConfigAux::setLocalAppConfigData(const AppConfigData& record, const std::string& raw) {
    Lock lock(_mutex);
    _config = record;
    _configSettled = true;
    storeString(kConfigCacheKey, raw);
}

AppConfigAux::CustomCBList AppConfigAux::getLocalCustomCBDatas() {
    Lock lock(_mutex);
    return listLocked();
}

void AppConfigAux::setLocalCustomCBDatas(const CustomCBList& list, const std::string& raw) {
    Lock lock(_mutex);
    _list = list;
    _listSettled = true;
    dealLocked();
    // The list that arrived last is the one in use: a chosen entry it no longer holds is dropped
    // (the next read chooses from the new dealing); one it still holds is kept, as it now stands.
    if (_chosen) {
        const auto same = std::find_if(_list.begin(), _list.end(), [this](const CustomCBData& e) {
            return e.id == _chosen->id && e.bundleId == _chosen->bundleId;
        });
        if (same == _list.end()) _chosen.reset();
        else _chosen = *same;
    }
    storeString(kListCacheKey, raw);
}

// Before the settings store has read its file (no writable folder yet) its cache is unknown: what
// is found then serves, but is looked up again once the store is read, so the cache still wins.
const AppConfigData& AppConfigAux::configLocked() {
    if (_config && _configSettled) return _config;
    const bool storeRead = engine::UserDefault::getInstance().isLoaded();
    if (_config && !storeRead) return _config;
    AppConfigData record;
    const std::string cached = engine::UserDefault::getInstance().getStringForKey(kConfigCacheKey);
    bool parsed = !cached.empty() && parseAppConfig(cached, record);
    if (!parsed) {
        const std::string shipped = engine::FileUtils::getInstance().getStringFromFile(kConfigResource);
        if (shipped.empty()) handleError("getLocalAppConfigDataError");
        else parsed = parseAppConfig(shipped, record);
    }
    if (parsed) {
        _config = record;
        _configSettled = storeRead;
    }
    return _config;
}

// A cached list that is a document is the list, also when it holds no entries (an answer that
// emptied it); the shipped one serves only while nothing usable is cached.
AppConfigAux::CustomCBList& AppConfigAux::listLocked() {
    if (!_list.empty() && _listSettled) return _list;
    const bool storeRead = engine::UserDefault::getInstance().isLoaded();
    if (!_list.empty() && !storeRead) return _list;
    const std::string cached = engine::UserDefault::getInstance().getStringForKey(kListCacheKey);
    CustomCBList list;
    if (!appconfig::parseListAnswer(cached, list)) {
        const std::string shipped = engine::FileUtils::getInstance().getStringFromFile(kListResource);
        if (shipped.empty()) handleError("getLocalCustomCBDatasError");
        else parseCustomCBConfig(shipped, list);
    }
    _list = std::move(list);
    _listSettled = storeRead;
    dealLocked();
    return _list;
}

void AppConfigAux::handleError(const std::string&) {}

// --- addresses ----------------------------------------------------------------------------------

// No host is assumed: answers are trusted, so they may only come from a host the build names.
void AppConfigAux::setConfigHost(const std::string& host) {
    Lock lock(_mutex);
    _configHost = host;
    _configBaseURL = host.empty() ? std::string() : "http://" + host + kConfigPath;
    _listBaseURL = host.empty() ? std::string() : "https://" + host + kListPath;
}

std::string AppConfigAux::getConfigHost() const {
    Lock lock(_mutex);
    return _configHost;
}

bool AppConfigAux::isConfigured() const {
    Lock lock(_mutex);
    return !_configBaseURL.empty() && !_listBaseURL.empty();
}

void AppConfigAux::setConfigBaseURL(const std::string& url) {
    Lock lock(_mutex);
    _configBaseURL = url;
}

std::string AppConfigAux::getConfigBaseURL() const {
    Lock lock(_mutex);
    return _configBaseURL;
}

void AppConfigAux::setListBaseURL(const std::string& url) {
    Lock lock(_mutex);
    _listBaseURL = url;
}

std::string AppConfigAux::getListBaseURL() const {
    Lock lock(_mutex);
    return _listBaseURL;
}

std::string AppConfigAux::getAppConfigVersionURL() const {
    return format("%s/%s/config/%s.ver.json", getConfigBaseURL(), kPlatform, getAppVersion());
}

std::string AppConfigAux::getAppConfigURL() const {
    return format("%s/%s/config/%s.json", getConfigBaseURL(), kPlatform, getAppVersion());
}

std::string AppConfigAux::getCustomCBConfigURL(const std::string& ccbVersion) const {
    return format("%s/%s/%s.json", getListBaseURL(), kPlatform, ccbVersion);
}

// --- refresh ------------------------------------------------------------------------------------

void AppConfigAux::refreshConfig() {
    const std::int64_t now = engine::Clock::time();
    {
        Lock lock(_mutex);
        _attempts = 0;
        if (static_cast<float>(now - _lastRequestTime) <= kRefreshThrottleSeconds) return;
    }
    engine::Director::getInstance()->getScheduler()->unschedule(&AppConfigAux::doRefreshConfig, this);
    doRefreshConfig(0.0f);
}

void AppConfigAux::doRefreshConfig(float) {
    std::string ccbVersion;
    {
        Lock lock(_mutex);
        if (_configBaseURL.empty() || _listBaseURL.empty()) {
            if (!_loggedUnconfigured)
                engine::log("config: no configuration host is set; the cached or shipped copies are used");
            _loggedUnconfigured = true;
            return;
        }
        if (_attempts >= kMaxAttempts) return;
        ++_attempts;
        _lastRequestTime = engine::Clock::time();
        ccbVersion = configLocked().ccbVersion;
    }
    requestWebAppConfigVersion([this](const std::string& version) { onVersion(version); });
    requestWebCustomCBConfig(ccbVersion, [this](const CustomCBList& list, const std::string& raw) {
        // Asking for each picture starts the downloads of those not on the device yet.
        for (const CustomCBData& entry : list) entry.getLocalImagePath();
        setLocalCustomCBDatas(list, raw);
    });
}

void AppConfigAux::onVersion(const std::string& version) {
    const std::string local = getLocalAppConfigVersion();
    engine::log("线上配置版本: %s, 本地配置版本: %s", version.c_str(), local.c_str());
    if (version == local) return;
    requestWebAppConfig([this, version](const AppConfigData& record, const std::string& raw) {
        setLocalAppConfigVersion(version);
        setLocalAppConfigData(record, raw);
        requestWebCustomCBConfig(record.ccbVersion, [this](const CustomCBList& list, const std::string& listRaw) {
            setLocalCustomCBDatas(list, listRaw);
        });
    });
}

// --- requests -----------------------------------------------------------------------------------

HttpRequest* AppConfigAux::send(const std::string& url, void (AppConfigAux::*handler)(HttpClient*, HttpResponse*)) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setMaxBodyBytes(appconfig::kMaxDocumentBytes);
    request->setResponseCallback([this, handler](HttpClient* c, HttpResponse* r) { (this->*handler)(c, r); });
    HttpClient::getInstance()->send(request);
    request->release();  // the client holds it until its answer has been handled
    return request;
}

template <class Fn>
Fn AppConfigAux::takeCallback(std::map<HttpRequest*, Fn>& callbacks, HttpResponse* response) {
    Lock lock(_mutex);
    if (!response) return Fn();
    auto it = callbacks.find(response->getHttpRequest());
    if (it == callbacks.end()) return Fn();
    Fn fn = std::move(it->second);
    callbacks.erase(it);
    return fn;
}

void AppConfigAux::requestWebAppConfigVersion(VersionCallback callback) {
    if (!isConfigured()) return;
    if (!appconfig::isSafeVersionText(getAppVersion())) {
        engine::log("config: app version \"%s\" cannot name a document", getAppVersion().c_str());
        return;
    }
    // The answer comes through the hand-over, never inside send, so storing afterwards is safe;
    // the lock keeps a Java-thread reader out of the map meanwhile.
    Lock lock(_mutex);
    _versionCallbacks[send(getAppConfigVersionURL(), &AppConfigAux::webAppConfigVersionCallback)] = std::move(callback);
}

void AppConfigAux::requestWebAppConfig(ConfigCallback callback) {
    if (!isConfigured()) return;
    if (!appconfig::isSafeVersionText(getAppVersion())) return;
    Lock lock(_mutex);
    _configCallbacks[send(getAppConfigURL(), &AppConfigAux::webAppConfigCallback)] = std::move(callback);
}

void AppConfigAux::requestWebCustomCBConfig(const std::string& ccbVersion, ListCallback callback) {
    if (!isConfigured()) return;
    if (!appconfig::isSafeVersionText(ccbVersion)) {
        engine::log("config: list version \"%s\" cannot name a document", ccbVersion.c_str());
        return;
    }
    Lock lock(_mutex);
    _listCallbacks[send(getCustomCBConfigURL(ccbVersion), &AppConfigAux::webCustomCBConfigCallback)] = std::move(callback);
}

std::string AppConfigAux::getResponseResult(HttpClient*, HttpResponse* response) {
    if (!response) return std::string();
    engine::log("HTTP Status Code: %ld, tag = %s", response->getResponseCode(), response->getHttpRequest()->getTag());
    if (!response->isSucceed() || response->getResponseCode() != kStatusOk) {
        engine::log("network data read fail!");
        engine::log("error buffer: %s", response->getErrorBuffer());
        return std::string();
    }
    return response->getResponseDataString();
}

// Every answer drops its callback, so a failed request leaves nothing behind in the maps.
void AppConfigAux::webAppConfigVersionCallback(HttpClient* client, HttpResponse* response) {
    VersionCallback callback = takeCallback(_versionCallbacks, response);
    const appconfig::VersionAnswer answer = appconfig::parseVersionDocument(getResponseResult(client, response));
    if (!answer.answered) {
        engine::Director::getInstance()->getScheduler()->schedule(&AppConfigAux::doRefreshConfig, this, 0.0f, 0,
                                                                  kRetryDelaySeconds, false);
        return;
    }
    if (answer.hasVersion && callback) callback(answer.version);
}

void AppConfigAux::webAppConfigCallback(HttpClient* client, HttpResponse* response) {
    ConfigCallback callback = takeCallback(_configCallbacks, response);
    const std::string body = getResponseResult(client, response);
    AppConfigData record;
    if (parseAppConfig(body, record) && record && callback) callback(record, body);
}

void AppConfigAux::webCustomCBConfigCallback(HttpClient* client, HttpResponse* response) {
    ListCallback callback = takeCallback(_listCallbacks, response);
    const std::string body = getResponseResult(client, response);
    CustomCBList list;
    // Any document but null is the list now, also one with no entries (an empty array, an
    // object): it empties the list in use. Text that does not parse keeps the good one.
    if (!appconfig::parseListAnswer(body, list)) {
        if (!body.empty()) engine::log("config: list answer does not parse, keeping the list in use");
        return;
    }
    if (callback) callback(list, body);
}

bool AppConfigAux::parseAppConfig(const std::string& text, AppConfigData& record) {
    return appconfig::parseAppConfig(text, record);
}

bool AppConfigAux::parseCustomCBConfig(const std::string& text, CustomCBList& list) {
    return appconfig::parseCustomCBConfig(text, list);
}

// --- the entry to show --------------------------------------------------------------------------

void AppConfigAux::randomCustomCBWeight() {
    Lock lock(_mutex);
    dealLocked();
}

void AppConfigAux::dealLocked() {
    // The one random source, seeded at launch: seeding it here would restart every game's stream.
    _shown.clear();
    std::vector<int> pool(_list.size());
    for (size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
    for (CustomCBData& entry : _list) {
        const size_t index = static_cast<unsigned long>(engine::Random::lrand48()) % pool.size();
        entry.weight = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::string AppConfigAux::offerKey(const CustomCBData& entry) {
    return std::to_string(entry.id) + '\n' + entry.bundleId + '\n' + entry.imageURL;
}

// The installed-app test calls into Java and the picture test may start a download: both run on a
// copy, without the lock, so a slow or re-entering Java layer holds up no frame and no other caller.
AppConfigAux::Offerable AppConfigAux::findOfferable() {
    CustomCBList entries;
    {
        Lock lock(_mutex);
        entries = listLocked();
        if (_chosen) entries.push_back(*_chosen);
    }
    Offerable offerable;
    for (const CustomCBData& entry : entries) {
        const std::string key = offerKey(entry);
        if (!offerable.count(key)) offerable[key] = entry.isOfferable();
    }
    return offerable;
}

bool AppConfigAux::availableLocked(const CustomCBData& entry, const Offerable& offerable) const {
    auto it = offerable.find(offerKey(entry));
    return it != offerable.end() && it->second && _shown.count(entry.bundleId) == 0;
}

std::optional<CustomCBData> AppConfigAux::chooseLocked(const Offerable& offerable) {
    const CustomCBList& list = listLocked();
    // The Java layer reads the chosen entry one field at a time: it stays the same entry, across
    // dealings and new lists that still hold it, until it is marked shown or stops being available
    // (its app was installed). A chosen entry that the copy did not know was chosen by another
    // caller meanwhile, after its own test: it stays, so the fields read one by one all come from it.
    if (_chosen && (!offerable.count(offerKey(*_chosen)) || availableLocked(*_chosen, offerable))) return _chosen;
    _chosen.reset();
    auto collect = [&] {
        std::set<CustomCBData> available;
        for (const CustomCBData& entry : list)
            if (availableLocked(entry, offerable)) available.insert(entry);
        return available;
    };
    std::set<CustomCBData> available = collect();
    if (available.empty()) {
        dealLocked();
        available = collect();
    }
    if (!available.empty()) _chosen = *available.begin();
    return _chosen;
}

CustomCBData AppConfigAux::getShowingCustomCBData() {
    const Offerable offerable = findOfferable();
    Lock lock(_mutex);
    const std::optional<CustomCBData> chosen = chooseLocked(offerable);
    return chosen ? *chosen : CustomCBData();
}

void AppConfigAux::setCurrentCustomCBShowed() {
    const Offerable offerable = findOfferable();
    Lock lock(_mutex);
    const std::optional<CustomCBData> chosen = chooseLocked(offerable);
    if (!chosen) return;
    _shown[chosen->bundleId] = true;
    _chosen.reset();
}

bool AppConfigAux::isMarkedShown(const std::string& bundleId) const {
    Lock lock(_mutex);
    return _shown.count(bundleId) != 0;
}

int AppConfigAux::getAttempts() const {
    Lock lock(_mutex);
    return _attempts;
}
