#include "market/DetailReactions.h"

namespace {
using Step = DetailReactions::Step;
using MySkins = DetailReactions::MySkins;

struct Row {
    bool hadRow;
    bool was;
    bool on;
    Step step;
};

// Without a row at opening `was` is false, so the two rows of that case cover it.
constexpr Row kTable[] = {
    {true, false, true, {1, 1, MySkins::Collect}},  {true, true, true, {1, -1, MySkins::Keep}},
    {true, true, false, {-1, 0, MySkins::Remove}},  {true, false, false, {-1, -1, MySkins::Keep}},
    {false, false, true, {1, 1, MySkins::Collect}}, {false, false, false, {-1, -1, MySkins::Remove}},
};
}  // namespace

DetailReactions::Step DetailReactions::Next(bool hadRow, bool was, bool on) {
    const bool wasOn = hadRow && was;
    for (const Row& row : kTable)
        if (row.hadRow == hadRow && row.was == wasOn && row.on == on) return row.step;
    return {-1, -1, MySkins::Keep};
}
