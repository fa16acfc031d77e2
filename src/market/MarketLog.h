#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Log lines of market answers. The installation identity proves ownership of the user's uploads, so
// it never reaches the log: the value of every "ident" key is written as "***". A line is at most
// MAX_LINE_BYTES long; a longer one is cut (on a character boundary) and says how long the answer was.
class MarketLog {
public:
    MarketLog() = delete;

    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr const char* HIDDEN = "***";

    // Logs prefix followed by the answer text, hidden and cut.
    static void Answer(std::string_view prefix, std::string_view answerText);
    // The line Answer logs.
    static std::string AnswerLine(std::string_view prefix, std::string_view answerText);
    // The text with every "ident" value replaced by "***". A JSON text is rewritten as JSON (compact,
    // keys in their order, any depth, escaped key spellings included); any other text, such as a cut
    // answer, has each "ident" key's value replaced where it stands.
    static std::string HideIdent(std::string_view text);
    // The line itself when it fits, else its first bytes and a note of the full length, MAX_LINE_BYTES
    // in all.
    static std::string Cut(std::string line);
};
