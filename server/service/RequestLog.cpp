#include "service/RequestLog.h"

#include <cstdio>

void RequestLog::Request(std::string_view method, std::string_view endpoint, std::string_view status,
                         std::chrono::duration<double, std::milli> elapsed) {
    char time[32] = "-";
    if (elapsed.count() >= 0) std::snprintf(time, sizeof time, "%.2f ms", elapsed.count());
    std::string line;
    line.append(method).append(" ").append(endpoint).append(" ").append(status).append(" ").append(time);
    line += '\n';
    std::lock_guard lock(mutex_);
    out_ << line << std::flush;
}

void RequestLog::Note(std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << "quillmar-market: " << text << '\n' << std::flush;
}
