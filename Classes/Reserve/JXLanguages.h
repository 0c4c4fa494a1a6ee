// The table of translated texts: key to text, read from "jp.txt" on a Japanese device and from
// "en.txt" on any other. A file is a run of entries  "key" = "value";  in any layout of lines.
//
//   JXSupports::JXLanguages::curLanguages()   the one table, loaded on first use
//   initCurLanguage()                         asks the device language, reads its file over the table
//   resetCurrentLanguage()                    empties the table and reads again
//   valueForString(key)                       the text for the key, or the key when it has none
//   getCurrentLanguage() / size()             what was asked / how many keys are held
//   parseEntries(data, table)                 the reader on its own (tests)
//
// An entry longer than kEntryLimit bytes is dropped with a log line. An absent key asked for is
// kept with an empty text, so its returned pointer stays valid until the next reset.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace JXSupports {

class JXLanguages {
public:
    static constexpr size_t kEntryLimit = 10240;
    static constexpr const char* kJapaneseFile = "jp.txt";
    static constexpr const char* kDefaultFile = "en.txt";

    static JXLanguages* curLanguages();
    virtual ~JXLanguages() = default;

    void initCurLanguage();
    void resetCurrentLanguage();
    const char* valueForString(const char* key);

    int getCurrentLanguage() const { return _currentLanguage; }
    size_t size() const { return _table.size(); }

    static void parseEntries(const std::string& data, std::map<std::string, std::string>& table);

private:
    JXLanguages();

    int _currentLanguage = 0;
    std::map<std::string, std::string> _table;
};

}  // namespace JXSupports
