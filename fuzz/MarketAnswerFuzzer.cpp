// The market's answer readers and the log line of an answer: any bytes give a record or none,
// never a fault, and the logged line never shows an identity and never passes its length limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "market/AppInfoBean.h"
#include "market/FeedBackBean.h"
#include "market/MarketJson.h"
#include "market/MarketLog.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

// A marker that stands only for an identity value the input spells out plainly.
constexpr std::string_view kSecret = "SECRET-IDENT-7f3a";

void readEveryRecord(std::string_view text) {
    (void)MarketJson::Parse<AppInfoBean>(text);
    (void)MarketJson::Parse<SkinListBean>(text);
    (void)MarketJson::Parse<SkinDetailBean>(text);
    (void)MarketJson::Parse<UploadBean>(text);
    (void)MarketJson::Parse<FeedBackBean>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readEveryRecord(text);
    // The same bytes as the value of an "ident" key beside a secret one: the line hides the secret.
    const std::string answer =
        std::string(R"({"ident":")") + std::string(kSecret) + R"(","data":)" + std::string(text) + "}";
    const std::string line = MarketLog::AnswerLine("answer: ", answer);
    if (line.size() > MarketLog::MAX_LINE_BYTES) std::abort();
    if (text.find(kSecret) == std::string_view::npos && line.find(kSecret) != std::string::npos) std::abort();
    return 0;
}
