/*
 * Finds resource files through an ordered list of search paths and writes files under one writable
 * folder. Lookups copy the root and the paths under the mutex, then test the disk without it;
 * reads use the same lookup. Relative paths given to writes, removals and folder calls pass
 * through underWritable(), which can make the default folder on first use. A write fills a
 * temporary file named after the process id, and a rename puts it in place.
 * removeStaleTemporaries() parses those names to clear what interrupted writes left. The mutex is
 * not recursive, so code holding it must not call underWritable().
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {
// An empty folder stays empty: turned into "/" it would mean the file system root instead of "no
// prefix".
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// stat() follows links, so a link to a regular file counts, while a folder does not.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The pid keeps processes that run at once apart: pid 4321 with /tmp gives
// "/tmp/engine-writable-4321/".
std::string defaultWritablePath() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    return withSlash((base / ("engine-writable-" + std::to_string(::getpid()))).string());
}

// temporaryNameFor() writes this mark and writerOf() looks for it, so the name format must change
// in both together.
constexpr const char* kTemporaryMark = ".tmp-";

// A temporary name beside the target that no other writer in this process picks at once.
std::string temporaryNameFor(const std::string& path) {
    // Two threads writing the same target get different numbers, for example "save.dat.tmp-4321-0"
    // and "save.dat.tmp-4321-1".
    static std::atomic<unsigned> counter{0};
    return path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// When this process began (near enough: when the library was loaded), to tell a temporary file
// of ours from one left by an earlier process that had the same pid.
const timespec kProcessStart = [] {
    // The real-time clock is used because the value is compared with file modification times.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

// At most 18 digits fit a long long, so std::stoll cannot throw on text accepted here.
bool allDigits(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's pid when `name` is one of our temporary names for `base` ("<base>.tmp-<pid>-<n>").
bool writerOf(const std::string& name, const std::string& base, long long* pid) {
    // With base "save.dat", the name "save.dat.tmp-4321-7" leaves "4321-7" after the prefix, and
    // the first dash splits off pid 4321. "save.dat.tmp-4321" has no second part and
    // "save.dat.tmp-1-2-3" leaves "2-3", which is not all digits, so both are refused.
    const std::string prefix = base + kTemporaryMark;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1)))
        return false;
    *pid = std::stoll(rest.substr(0, dash));
    return true;
}

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means it exists under
// another user. Zero and negative ids would address process groups, and the upper bound keeps the
// cast from changing the number.
bool isAlive(long long pid) {
    if (pid <= 0 || pid > INT32_MAX) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

FileUtils::~FileUtils() {
    // Filled only when getWritablePath() made the default folder, so a folder chosen by
    // setWritablePath() is not removed here.
    if (_madeDefault.empty()) return;
    std::error_code ec;
    fs::remove_all(_madeDefault, ec);
}

// _madeDefault is left alone, so a default folder made before the reset is still removed at exit.
void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Raised while the mutex is held: a caller that sees the new number and then searches waits
    // for the lock, and so finds the new state.
    _searchGeneration.fetch_add(1, std::memory_order_acq_rel);
    _resourceRoot.clear();
    // The single empty path stands for the resource root itself.
    _searchPaths = {""};
    _writablePath.clear();
    _writableSet = false;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchGeneration.fetch_add(1, std::memory_order_acq_rel);
    _resourceRoot = withSlash(dir);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchGeneration.fetch_add(1, std::memory_order_acq_rel);
    _searchPaths.clear();
    for (const auto& p : paths) _searchPaths.push_back(withSlash(p));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchGeneration.fetch_add(1, std::memory_order_acq_rel);
    const std::string p = withSlash(path);
    if (front) _searchPaths.insert(_searchPaths.begin(), p);
    else _searchPaths.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    // An absolute name skips the search paths altogether.
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : std::string();
    std::string root;
    std::vector<std::string> paths;
    {
        // Copied so that the disk checks below do not hold up other threads.
        std::lock_guard<std::mutex> lock(_mutex);
        root = _resourceRoot;
        paths = _searchPaths;
    }
    paths.push_back("");
    for (const auto& p : paths) {
        // With root "res/", path "hd/" and name "ui/a.png", this tries "res/hd/ui/a.png" and, if
        // no other path matches, "res/ui/a.png" last. An absolute search path replaces the root.
        const std::string candidate = (isAbsolutePath(p) ? p : root + p) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& pathOrName) const { return !fullPathForFilename(pathOrName).empty(); }

// Looks under the writable folder, unlike isFileExist(), which searches the resource paths.
bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(underWritable(path), ec);
}

// Appends to out, which may hold part of the file when a read error makes this return false;
// getStringFromFile() then drops it.
bool FileUtils::readWhole(const std::string& fullPath, std::string& out) {
    FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return false;
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    // fread() returns 0 both at the end and on an error, and only ferror() tells them apart.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string out;
    const std::string full = fullPathForFilename(name);
    if (full.empty() || !readWhole(full, out)) return std::string();
    return out;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string text = getStringFromFile(name);
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The folder is made when it is named, so that reading the path stays cheap. It is kept absolute:
// relative paths handed to the write calls are taken under it, which a relative folder would repeat.
void FileUtils::setWritablePath(const std::string& dir) {
    std::error_code ec;
    std::string path;
    // An empty dir clears the setting, and the next getWritablePath() falls back to the default
    // folder.
    if (!dir.empty()) {
        const fs::path absolute = fs::absolute(dir, ec);
        // From working folder "/home/game", "save/../data" becomes "/home/game/data/". The ".." is
        // resolved on the text alone, without following links.
        path = withSlash((ec ? fs::path(dir) : absolute).lexically_normal().string());
        std::error_code made;
        fs::create_directories(path, made);
        if (made || !fs::is_directory(path, ec))
            logError("writable folder %s cannot be created: %s", path.c_str(),
                     (made ? made : std::make_error_code(std::errc::not_a_directory)).message().c_str());
    }
    // Taken only now, so the disk work above does not block other callers.
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = path;
    _writableSet = !path.empty();
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Made on first need and then kept; _writableSet stays false, so hasWritablePath() still
    // reports that no folder was chosen.
    if (_writablePath.empty()) {
        _writablePath = defaultWritablePath();
        std::error_code ec;
        if (fs::create_directories(_writablePath, ec)) _madeDefault = _writablePath;
    }
    return _writablePath;
}

bool FileUtils::hasWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writableSet;
}

// Takes the mutex through getWritablePath() for a relative path. An empty path gives the writable
// folder itself, so listFiles("") lists it.
std::string FileUtils::underWritable(const std::string& path) const {
    return isAbsolutePath(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytesToFile(text.data(), text.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& bytes, const std::string& path) const {
    return writeBytesToFile(bytes.data(), bytes.size(), path);
}

// The target is replaced only after every step has succeeded; on failure the old file stays as it
// was and the temporary is unlinked. The target's folder must already exist, as it is not made
// here.
bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& path) const {
    if (path.empty()) {
        logError("cannot write a file without a name");
        return false;
    }
    const std::string target = underWritable(path);
    // Beside the target, hence normally on the same file system, which rename() needs.
    const std::string temp = temporaryNameFor(target);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(bytes);
    size_t left = size;
    bool ok = true;
    // write() may take less than asked: of 10000 bytes it may accept 4096, and the loop goes on
    // with the remaining 5904.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        // A signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a crash could leave it empty.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Runs after a failed write too, so the descriptor is not leaked; close() can itself report a
    // write error.
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        logError("cannot write %s: %s", target.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(underWritable(path).c_str()) == 0; }

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    const std::string full = underWritable(path);
    fs::create_directories(full, ec);
    // create_directories() returns false for a folder that already exists, so the answer comes
    // from the folder's presence.
    return fs::is_directory(full, ec);
}

int FileUtils::removeStaleTemporaries(const std::string& path) const {
    const fs::path target(underWritable(path));
    const std::string base = target.filename().string();
    // "" or "saves/" names a folder and not a file, so there are no temporaries to look for.
    if (base.empty()) return 0;
    int removed = 0;
    std::error_code ec;
    // The error_code forms end the loop instead of throwing when the folder cannot be read.
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long long pid = 0;
        if (!writerOf(name, base, &pid)) continue;
        struct stat st;
        // lstat() does not follow links, so a link that bears a matching name is left in place.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // Ours now only while this process may still be writing it; another live writer's is its own.
        const bool stale = pid == ::getpid() ? before(st.st_mtim, kProcessStart) : !isAlive(pid);
        // A file that another process removed first is not counted.
        if (stale && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0) log("removed %d stale temporary file(s) of %s", removed, target.c_str());
    return removed;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(underWritable(dir), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting gives callers a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
