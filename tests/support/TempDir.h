// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the TempDir goes; small helpers to fill and read it. Every file a test writes belongs in
// one of these, never in the working folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "engine-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(&pattern[0])) std::abort();
        _path = pattern + "/";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

    // Writes a file under the folder, creating its sub-folders.
    std::string write(const std::string& name, const std::string& content) const {
        const std::filesystem::path full = _path + name;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }

    static std::string read(const std::string& full) {
        std::ifstream in(full, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string _path;
};

// Points TMPDIR at a folder of its own while it lives, and removes it with all in it. A death test
// in the "threadsafe" style runs its test again in a child process that dies without cleaning up:
// with this declared before the death statement, the child's temporary folders land in this one.
class TempFolderForChildren {
public:
    TempFolderForChildren() {
        const char* old = std::getenv("TMPDIR");
        if (old) _old = old;
        _hadOld = old != nullptr;
        setenv("TMPDIR", _folder.path().c_str(), 1);
    }
    ~TempFolderForChildren() {
        if (_hadOld) setenv("TMPDIR", _old.c_str(), 1);
        else unsetenv("TMPDIR");
    }
    TempFolderForChildren(const TempFolderForChildren&) = delete;
    TempFolderForChildren& operator=(const TempFolderForChildren&) = delete;

private:
    TempDir _folder{"engine-children"};
    std::string _old;
    bool _hadOld = false;
};
