// Fetches the cross-promotion pictures into the writable folder's picture area.
//
//   CustomCBImageDownload::getInstance()
//   getImageNameOfUrl(url)      the text after the last "/" (all of it without one; "" after a final "/")
//   getSafeImageName(url)       that name when it is a plain picture name of safe characters, else ""
//   getImageFolder()            writable folder + kImageFolder, where downloads are stored
//   isPictureData(bytes, n)     PNG or JPEG signature
//   downloadImage(url)          any thread: marks the address started; the GET goes out from the
//                               frame loop's next hand-over step. A started address is not asked again.
//   imageDownloadCallback(client, response)   store the picture a response carries, by the rules below
//   isStarted(url) / reset()    tests
//
// Downloads run on the HTTP client's bulk lane and stop as soon as a body passes kMaxPictureBytes,
// so the cap bounds the download itself. A picture is stored on the worker that downloaded it,
// before its answer is handed over: nothing of it waits for the frame loop while the game is in
// the background, and no frame writes or syncs a picture. It is only written when the answer is
// 200 and its body a PNG or JPEG of at most kMaxPictureBytes, to a temporary file that is then
// renamed over the name, so a half-written, foreign or oversized file never lands in the picture
// folder. A failed download stays marked started (not retried while the app runs); an empty 200
// body clears the mark so the next test asks again.
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class CustomCBImageDownload : public engine::Ref {
public:
    static constexpr const char* kImageFolder = "ccb_images/";
    static constexpr std::size_t kMaxPictureBytes = 4u << 20;
    static constexpr std::size_t kMaxNameLength = 100;

    static CustomCBImageDownload* getInstance();

    static std::string getImageNameOfUrl(const std::string& url);
    static std::string getSafeImageName(const std::string& url);
    static std::string getImageFolder();
    static bool isPictureData(const void* bytes, std::size_t size);

    void downloadImage(const std::string& url);
    void imageDownloadCallback(engine::HttpClient* client, engine::HttpResponse* response);

    bool isStarted(const std::string& url) const;
    void reset();

private:
    CustomCBImageDownload() = default;
    void send(const std::string& url);
    // Any thread: the rules of a finished download.
    void storePicture(const std::string& url, bool succeeded, long code, const std::vector<char>& body);

    mutable std::mutex _mutex;
    std::set<std::string> _started;
};
