/*
 * Writes a reaction record as JSON text and adds it to a list kept in one preference string.
 * Append reads the whole list, extends it and stores it back.
 */
#include "library/SkinDetailReports.h"

#include <cstdio>

#include "common/Config.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

std::string SkinDetailReports::Json(const SkinDetailCountBean& bean) {
    return "{\"id\":" + quoted(bean.id) + ",\"download_count\":" + std::to_string(bean.download_count) +
           ",\"fav_count\":" + std::to_string(bean.fav_count) +
           ",\"like_count\":" + std::to_string(bean.like_count) +
           ",\"dislike_count\":" + std::to_string(bean.dislike_count) + "}";
}

void SkinDetailReports::Append(const SkinDetailCountBean& bean) {
    const std::string list = PlayerPrefs::GetString(Config::UploadDetailDataBeanList);
    const std::string report = Json(bean);
    // With A stored, adding B gives A#B; the first report gets no separator in front.
    PlayerPrefs::SetString(Config::UploadDetailDataBeanList, list.empty() ? report : list + "#" + report);
}
