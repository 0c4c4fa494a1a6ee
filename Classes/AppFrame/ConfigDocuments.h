// The three remote documents of the configuration, parsed with RapidJSON: the version file, the
// configuration (its "ads" object) and the cross-promotion list. Pure functions, safe from any thread.
//
//   parseVersionDocument(text)           answered (non-empty, parses, not null) and the "ver" text
//   parseAppConfig(text, record)         fills the record from "ads"; false leaves it as it was
//   parseCustomCBConfig(text, list)      an array replaces the list (up to kMaxEntries); else false
//   parseListAnswer(text, list)          a list answer or cached list: any document other than null
//                                        gives true and its entries (none unless it is an array);
//                                        false (list untouched) for empty, malformed or oversized text
//   isSafeVersionText(text)              a version that may stand in an address
//
// Documents longer than kMaxDocumentBytes are refused as if they did not parse, so an oversized
// text is neither parsed nor cached (the requests stop a download one byte past the same cap;
// this covers text from anywhere else). Parsing is iterative, so nesting depth cannot exhaust
// the stack.
#pragma once

#include "AppFrame/AppConfigData.h"
#include "AppFrame/CustomCBData.h"

#include <cstddef>
#include <string>
#include <vector>

namespace appconfig {

constexpr std::size_t kMaxDocumentBytes = 1u << 20;
constexpr std::size_t kMaxEntries = 256;
constexpr std::size_t kMaxVersionLength = 32;

struct VersionAnswer {
    bool answered = false;    // the body was a JSON document other than null
    bool hasVersion = false;  // it was an object with a string "ver"
    std::string version;
};

VersionAnswer parseVersionDocument(const std::string& text);
bool parseAppConfig(const std::string& text, AppConfigData& record);
bool parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& list);
bool parseListAnswer(const std::string& text, std::vector<CustomCBData>& list);
bool isSafeVersionText(const std::string& text);

}  // namespace appconfig
