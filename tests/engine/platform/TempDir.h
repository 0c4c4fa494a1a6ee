// A fresh folder for one test, removed afterwards, with small helpers to fill it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so the string must be writable.
        // Without a folder the test cannot go on, hence the abort.
        if (!mkdtemp(&pattern[0])) std::abort();
        // The trailing slash lets operator/ simply append a name.
        _path = pattern + "/";
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports file system errors without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // Two copies would both delete the same folder.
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

    // Gives an empty string if the file cannot be opened.
    static std::string read(const std::string& full) {
        std::ifstream in(full, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string _path;
};
