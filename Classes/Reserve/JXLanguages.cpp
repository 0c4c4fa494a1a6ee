/*
 * Fills one key-to-text table from a language file and answers lookups from it. Creating the
 * single instance loads the file: parseEntries cuts the bytes at semicolons and addEntry cuts each
 * entry at its quotes. Loading writes over whatever the table holds and lookups add keys too, so a
 * reset is the step that empties it.
 */
#include "Reserve/JXLanguages.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace JXSupports {

namespace {

constexpr char kQuote = '"';
constexpr char kEntryEnd = ';';

engine::LanguageType deviceLanguage() {
    engine::Application* app = engine::Application::getInstance();
    return app ? app->getCurrentLanguage() : engine::LanguageType::English;
}

// One entry's bytes (after its opening quote, up to its semicolon): the quoted pieces are key,
// separator, value; empty pieces do not count.
void addEntry(const std::string& entry, std::map<std::string, std::string>& table) {
    // For "a" = "b"; the entry is a" = "b" and the pieces are a, the separator and b. With an
    // empty value only two pieces remain, so nothing is stored.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= entry.size() && pieces.size() < 3) {
        size_t end = entry.find(kQuote, start);
        if (end == std::string::npos) end = entry.size();
        if (end > start) pieces.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() < 3) return;
    // A key met again replaces the earlier text.
    table[pieces[0]] = pieces[2];
}

}  // namespace

JXLanguages* JXLanguages::curLanguages() {
    // Lives for the whole process, as the device's settings do.
    static JXLanguages* instance = new JXLanguages();
    return instance;
}

JXLanguages::JXLanguages() { initCurLanguage(); }

void JXLanguages::parseEntries(const std::string& data, std::map<std::string, std::string>& table) {
    size_t cursor = 0;
    const size_t end = data.size();
    while (cursor < end) {
        const size_t open = data.find(kQuote, cursor);
        if (open == std::string::npos) break;
        cursor = open + 1;
        // The first semicolon ends the entry even between quotes; without one, the entry runs to
        // the end of the data.
        size_t close = data.find(kEntryEnd, cursor);
        if (close == std::string::npos) close = end;
        const size_t length = close - cursor;
        if (length > kEntryLimit) {
            engine::logError("JXLanguages: an entry of %zu bytes is over the %zu-byte limit, dropped", length,
                             kEntryLimit);
        } else if (length > 0) {
            addEntry(data.substr(cursor, length), table);
        }
        cursor = close < end ? close + 1 : end;
    }
}

void JXLanguages::initCurLanguage() {
    const engine::LanguageType language = deviceLanguage();
    _currentLanguage = static_cast<int>(language);
    const char* file = language == engine::LanguageType::Japanese ? kJapaneseFile : kDefaultFile;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file);
    // A file that is not found leaves the table as it was, although _currentLanguage is already
    // updated.
    if (path.empty()) {
        engine::log("JXLanguages: no %s", file);
        return;
    }
    const std::string data = files.getStringFromFile(path);
    if (data.empty()) return;
    parseEntries(data, _table);
}

void JXLanguages::resetCurrentLanguage() {
    _table.clear();
    initCurLanguage();
}

const char* JXLanguages::valueForString(const char* key) {
    if (!key) return "";
    // emplace leaves an existing text alone. Map nodes do not move when others are added, so
    // pointers returned earlier survive this insertion.
    auto it = _table.emplace(key, std::string()).first;
    return it->second.empty() ? it->first.c_str() : it->second.c_str();
}

}  // namespace JXSupports
