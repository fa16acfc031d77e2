#pragma once

#include <string>

// The answer of "updateskinnew", "deleteskinnew" and "feedbacknew": the status only.
struct FeedBackBean {
    std::string error_code;
    std::string error_msg;

    friend bool operator==(const FeedBackBean&, const FeedBackBean&) = default;
};
