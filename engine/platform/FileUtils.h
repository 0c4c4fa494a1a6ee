// Files: where resources are found and where the game may write. Safe from any thread (the Java
// layer sets the writable folder from its own thread).
//
//   FileUtils::getInstance()
//   setResourceRoot(dir) / getResourceRoot()     the folder relative search paths start from
//   setSearchPaths(list) / getSearchPaths()      folders searched in order (relative to the root,
//   addSearchPath(path, front)                   or absolute); each is kept ending in '/'
//   fullPathForFilename(name)                    first existing match; "" when none
//   getSearchGeneration()                        changes whenever the root or search paths do
//                                                (callers that cache lookups forget them then)
//   isFileExist(pathOrName)                      an absolute path, or a name found by the search
//   getStringFromFile(name) / getDataFromFile    the whole file; empty when it cannot be read
//   setWritablePath(dir) / getWritablePath()     made absolute (against the working folder) when
//                                                set; always ends in '/'
//   hasWritablePath()                            a writable folder has been set (not the default)
//   writeStringToFile(text, path) / writeDataToFile(bytes, path)   write a temp file, rename it over
//   removeFile(path) / createDirectory(path) / listFiles(dir)
//   removeStaleTemporaries(path)                 the temp files of writes of `path` by writers that
//                                                are gone (dead, or this pid before this process)
//
// Lookup: an absolute name is returned as it is when the file exists. A relative name is tried
// under each search path in order and finally under the resource root itself. Names may hold
// folders and spaces. Relative paths given to the write, remove and directory calls are taken
// under the writable folder. Until a writable folder is set, one of this process's own under the
// system's temporary folder is used; it is removed, with all in it, when the process exits. A
// folder that cannot be created when it is set is logged.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    void addSearchPath(const std::string& path, bool front = false);

    std::string fullPathForFilename(const std::string& name) const;
    uint64_t getSearchGeneration() const { return _searchGeneration.load(std::memory_order_acquire); }
    bool isFileExist(const std::string& pathOrName) const;
    bool isDirectoryExist(const std::string& path) const;
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;
    bool hasWritablePath() const;

    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<unsigned char>& bytes, const std::string& path) const;
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    // Names of the entries of a folder, sorted; empty when it cannot be read.
    std::vector<std::string> listFiles(const std::string& dir) const;
    // Returns how many were removed.
    int removeStaleTemporaries(const std::string& path) const;

    // Tests: back to no root, the default search path and the default writable folder.
    void reset();
    ~FileUtils();

    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

private:
    FileUtils();
    std::string underWritable(const std::string& path) const;
    static bool readWhole(const std::string& fullPath, std::string& out);

    mutable std::mutex _mutex;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    mutable std::string _writablePath;
    std::atomic<uint64_t> _searchGeneration{0};
    bool _writableSet = false;
    // The default folder, once made: removed at exit.
    mutable std::string _madeDefault;
};

}  // namespace engine
