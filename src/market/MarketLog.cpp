#include "market/MarketLog.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Debug.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kIdentKey = "\"ident\"";

// Every value of an "ident" key, at any depth; an explicit stack, since an answer can nest deeply.
void hideInJson(Json& root) {
    std::vector<Json*> pending{&root};
    while (!pending.empty()) {
        Json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto& [key, value] : node->items()) {
                if (key == "ident")
                    value = MarketLog::HIDDEN;
                else
                    pending.push_back(&value);
            }
        } else if (node->is_array()) {
            for (Json& value : *node) pending.push_back(&value);
        }
    }
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Past the closing quote of the string starting at `start`, or the end of a cut text.
std::size_t stringEnd(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The end of the JSON value starting at `start`: a string, object or array to its close (or to the
// end of a cut text), anything else to the next separator.
std::size_t valueEnd(std::string_view text, std::size_t start) {
    if (start >= text.size()) return start;
    if (text[start] == '"') return stringEnd(text, start);
    if (text[start] == '{' || text[start] == '[') {
        int depth = 0;
        std::size_t i = start;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                i = stringEnd(text, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return i + 1;
            ++i;
        }
        return text.size();
    }
    std::size_t i = start;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isSpace(text[i])) ++i;
    return i;
}

// For text that is no JSON document: each "ident" key followed by ":" has its value replaced.
std::string hideInText(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    std::size_t at = text.find(kIdentKey);
    while (at != std::string_view::npos) {
        std::size_t i = at + kIdentKey.size();
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i < text.size() && text[i] == ':') {
            ++i;
            while (i < text.size() && isSpace(text[i])) ++i;
            out.append(text.substr(copied, i - copied));
            out += '"';
            out += MarketLog::HIDDEN;
            out += '"';
            copied = valueEnd(text, i);
            i = copied;
        }
        at = text.find(kIdentKey, i);
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string MarketLog::HideIdent(std::string_view text) {
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return hideInText(text);
    hideInJson(document);
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MarketLog::Cut(std::string line) {
    if (line.size() <= MAX_LINE_BYTES) return line;
    const std::string note = " ... [cut, " + std::to_string(line.size()) + " bytes in all]";
    std::size_t keep = MAX_LINE_BYTES - note.size();
    // Never end inside a UTF-8 sequence: step back over continuation bytes.
    while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    line.resize(keep);
    return line + note;
}

std::string MarketLog::AnswerLine(std::string_view prefix, std::string_view answerText) {
    return Cut(std::string(prefix) + HideIdent(answerText));
}

void MarketLog::Answer(std::string_view prefix, std::string_view answerText) {
    Debug::Log(AnswerLine(prefix, answerText));
}
