#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class WebRequest;

// What a market request brought back: the answer text when the service answered, or nothing (no
// connection, a time-out, a refused address). The HTTP status is not looked at: the status of an
// answer lives only in its error_code.
class MarketAnswer {
public:
    static constexpr const char* SUCCESS_CODE = "200";

    // The answer of a finished request: its text when an HTTP answer arrived whole.
    static MarketAnswer Of(const WebRequest& request);
    static MarketAnswer Text(std::string text);
    static MarketAnswer None();

    bool received() const { return received_; }
    // Empty when nothing was received.
    const std::string& text() const { return text_; }

    // The answer read as the record (see MarketJson); none when nothing was received or the text is
    // no JSON object.
    template <class Bean>
    std::optional<Bean> Record() const;

    // The status test.
    template <class Bean>
    static bool IsSuccess(const Bean& record) {
        return record.error_code == SUCCESS_CODE;
    }

    // The reading every market window does: logs logPrefix and the text (see MarketLog), reads the
    // record, and returns it when its error_code is "200". Otherwise it shows a toast, "Fail to get
    // the info" when there is no record, else the record's error_msg, and returns none.
    template <class Bean>
    std::optional<Bean> Read(std::string_view logPrefix) const;

private:
    MarketAnswer(bool received, std::string text) : received_(received), text_(std::move(text)) {}

    bool received_ = false;
    std::string text_;
};
