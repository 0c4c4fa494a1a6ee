#include "AppFrame/CustomCBImageDownload.h"

#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr long kStatusOk = 200;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr unsigned char kJpegSignature[] = {0xFF, 0xD8, 0xFF};
const char* const kPictureExtensions[] = {".png", ".jpg", ".jpeg"};

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'; }

bool hasPictureExtension(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* ext : kPictureExtensions) {
        const size_t n = std::strlen(ext);
        if (lower.size() > n && lower.compare(lower.size() - n, n, ext) == 0) return true;
    }
    return false;
}

bool startsWith(const void* bytes, std::size_t size, const unsigned char* signature, std::size_t n) {
    return size >= n && std::memcmp(bytes, signature, n) == 0;
}

}  // namespace

CustomCBImageDownload* CustomCBImageDownload::getInstance() {
    static CustomCBImageDownload* instance = new CustomCBImageDownload();
    return instance;
}

std::string CustomCBImageDownload::getImageNameOfUrl(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::string CustomCBImageDownload::getSafeImageName(const std::string& url) {
    const std::string name = getImageNameOfUrl(url);
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return std::string();
    if (!std::all_of(name.begin(), name.end(), isNameCharacter)) return std::string();
    return hasPictureExtension(name) ? name : std::string();
}

std::string CustomCBImageDownload::getImageFolder() {
    return engine::FileUtils::getInstance().getWritablePath() + kImageFolder;
}

bool CustomCBImageDownload::isPictureData(const void* bytes, std::size_t size) {
    return startsWith(bytes, size, kPngSignature, sizeof kPngSignature) ||
           startsWith(bytes, size, kJpegSignature, sizeof kJpegSignature);
}

void CustomCBImageDownload::downloadImage(const std::string& url) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_started.insert(url).second) return;
    }
    // Requests are reference counted without atomics, so they are only made on the frame loop.
    engine::HandOver::instance().post([this, url] { send(url); });
}

void CustomCBImageDownload::send(const std::string& url) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    // Pictures travel on the bulk lane so that they never hold up the configuration's documents.
    request->setMaxBodyBytes(kMaxPictureBytes);
    request->setLane(engine::HttpRequest::Lane::Bulk);
    // Stored on the worker: a picture never waits in the hand-over nor costs a frame its write.
    request->setWorkerStep([this, url](bool succeeded, long code, std::vector<char>& body) {
        storePicture(url, succeeded, code, body);
        body.clear();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void CustomCBImageDownload::imageDownloadCallback(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    storePicture(response->getHttpRequest()->getUrl(), response->isSucceed(), response->getResponseCode(),
                 response->getResponseBytes());
}

// The mark is cleared only once the picture is on disk, so no reader meanwhile asks for it again.
void CustomCBImageDownload::storePicture(const std::string& url, bool succeeded, long code,
                                         const std::vector<char>& body) {
    if (!succeeded || code != kStatusOk) return;
    auto clearMark = [&] {
        std::lock_guard<std::mutex> lock(_mutex);
        _started.erase(url);
    };
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_started.count(url) == 0) return;
    }
    if (body.empty()) return clearMark();
    const std::string name = getSafeImageName(url);
    auto refuse = [&](const char* why) { engine::log("ccb: picture %s not stored: %s", url.c_str(), why); };
    if (name.empty()) return refuse("unsafe file name");
    if (body.size() > kMaxPictureBytes) return refuse("too large");
    if (!isPictureData(body.data(), body.size())) return refuse("not a PNG or JPEG");
    auto& files = engine::FileUtils::getInstance();
    const std::string folder = getImageFolder();
    files.createDirectory(folder);
    if (!files.writeBytesToFile(body.data(), body.size(), folder + name)) return refuse("write failed");
    clearMark();
}

bool CustomCBImageDownload::isStarted(const std::string& url) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _started.count(url) != 0;
}

void CustomCBImageDownload::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _started.clear();
}
