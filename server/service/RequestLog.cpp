#include "service/RequestLog.h"

#include <unistd.h>

#include <cstdio>

void RequestLog::Request(std::string_view method, std::string_view endpoint, std::string_view status,
                         std::chrono::duration<double, std::milli> elapsed) {
    char time[32] = "-";
    if (elapsed.count() >= 0) std::snprintf(time, sizeof time, "%.2f ms", elapsed.count());
    std::string line;
    line.append(method).append(" ").append(endpoint).append(" ").append(status).append(" ").append(time);
    line += '\n';
    write(line);
}

void RequestLog::Note(std::string_view text) {
    write("quillmar-market: " + std::string(text) + "\n");
}

void RequestLog::write(const std::string& line) {
    if (fd_ >= 0) {
        // A short line to a pipe or a file goes out whole; a failed log write is not worth a stop.
        [[maybe_unused]] const ssize_t written = ::write(fd_, line.data(), line.size());
        return;
    }
    std::lock_guard lock(mutex_);
    *out_ << line << std::flush;
}
