#include "AppFrame/ConfigDocuments.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace appconfig {
namespace {

// Iterative, so deep nesting cannot exhaust the stack; bytes after the document are an error.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

// Parses text into doc; false for empty, oversized or malformed text and for a JSON null.
bool parseDocument(const std::string& text, rapidjson::Document& doc) {
    if (text.empty()) return false;
    if (text.size() > kMaxDocumentBytes) {
        engine::log("config: document of %zu bytes refused", text.size());
        return false;
    }
    doc.Parse<kParseFlags>(text.data(), text.size());
    if (doc.HasParseError()) return false;
    return !doc.IsNull();
}

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

void takeBool(const rapidjson::Value& object, const char* name, bool& field) {
    const rapidjson::Value* v = member(object, name);
    if (v && v->IsBool()) field = v->GetBool();
}

void takeNumber(const rapidjson::Value& object, const char* name, float& field) {
    const rapidjson::Value* v = member(object, name);
    if (v && v->IsNumber()) field = static_cast<float>(v->GetDouble());
}

// Only a number written without fraction or exponent; RapidJSON keeps those as integers.
void takeIntegerAsFloat(const rapidjson::Value& object, const char* name, float& field) {
    const rapidjson::Value* v = member(object, name);
    if (!v) return;
    if (v->IsInt64()) field = static_cast<float>(v->GetInt64());
    else if (v->IsUint64()) field = static_cast<float>(v->GetUint64());
}

void takeInt(const rapidjson::Value& object, const char* name, int& field) {
    const rapidjson::Value* v = member(object, name);
    if (v && v->IsInt()) field = v->GetInt();
}

void takeString(const rapidjson::Value& object, const char* name, std::string& field) {
    const rapidjson::Value* v = member(object, name);
    if (v && v->IsString()) field.assign(v->GetString(), v->GetStringLength());
}

bool isVersionCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' || c == '-';
}

}  // namespace

bool isSafeVersionText(const std::string& text) {
    if (text.empty() || text.size() > kMaxVersionLength) return false;
    if (text.find("..") != std::string::npos || text.front() == '.') return false;
    for (char c : text)
        if (!isVersionCharacter(c)) return false;
    return true;
}

VersionAnswer parseVersionDocument(const std::string& text) {
    VersionAnswer answer;
    rapidjson::Document doc;
    if (!parseDocument(text, doc)) return answer;
    answer.answered = true;
    const rapidjson::Value* ver = member(doc, "ver");
    if (ver && ver->IsString()) {
        answer.hasVersion = true;
        answer.version.assign(ver->GetString(), ver->GetStringLength());
    }
    return answer;
}

bool parseAppConfig(const std::string& text, AppConfigData& record) {
    rapidjson::Document doc;
    if (!parseDocument(text, doc)) return false;
    const rapidjson::Value* ads = member(doc, "ads");
    if (!ads || ads->IsNull()) return false;
    AppConfigData filled = record;
    takeBool(*ads, "stickee", filled.stickee);
    takeBool(*ads, "friendGame", filled.friendGame);
    takeNumber(*ads, "friendGameRate", filled.friendGameRate);
    takeBool(*ads, "moreGame", filled.moreGame);
    takeBool(*ads, "ratingPage", filled.ratingPage);
    takeNumber(*ads, "showCBRateMiniGame", filled.showCBRateMiniGame);
    takeNumber(*ads, "showCBRateGame", filled.showCBRateGame);
    takeIntegerAsFloat(*ads, "HBannerShowTime", filled.HBannerShowTime);
    std::string ccbVersion = filled.ccbVersion;
    takeString(*ads, "ccbVersion", ccbVersion);
    // The list's address is built from it, so only a plain version is taken.
    if (isSafeVersionText(ccbVersion)) filled.ccbVersion = ccbVersion;
    else engine::log("config: ccbVersion refused, keeping \"%s\"", filled.ccbVersion.c_str());
    filled.valid = true;
    record = filled;
    return true;
}

namespace {
// One entry per element, in order (an element that is not an object has none of the keys).
std::vector<CustomCBData> entriesOf(const rapidjson::Value& array) {
    std::vector<CustomCBData> entries;
    for (const auto& element : array.GetArray()) {
        if (entries.size() == kMaxEntries) {
            engine::log("config: list cut to its first %zu entries", kMaxEntries);
            break;
        }
        CustomCBData entry;
        takeInt(element, "id", entry.id);
        takeString(element, "name", entry.name);
        takeString(element, "description", entry.description);
        takeInt(element, "weight", entry.weight);
        takeString(element, "bundleId", entry.bundleId);
        takeString(element, "imageURL", entry.imageURL);
        takeString(element, "storeURL", entry.storeURL);
        entries.push_back(std::move(entry));
    }
    return entries;
}
}  // namespace

bool parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& list) {
    rapidjson::Document doc;
    if (!parseDocument(text, doc) || !doc.IsArray()) return false;
    list = entriesOf(doc);
    return true;
}

bool parseListAnswer(const std::string& text, std::vector<CustomCBData>& list) {
    rapidjson::Document doc;
    if (!parseDocument(text, doc)) return false;
    list = doc.IsArray() ? entriesOf(doc) : std::vector<CustomCBData>();
    return true;
}

}  // namespace appconfig
