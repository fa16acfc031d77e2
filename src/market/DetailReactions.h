#pragma once

// How one reaction (like, dislike or collect) of the detail window is recorded when a toggle is
// clicked: the value of the local reaction row (1 on, -1 off), the value of the report for the service
// (1 add, 0 remove, -1 unchanged) and, for the collect toggle, what happens to the skin in My Skins.
// `hadRow` says whether the skin had a local reaction row when the detail was opened, `was` whether
// that row had the reaction on, `on` whether the toggle is on now.
class DetailReactions {
public:
    DetailReactions() = delete;

    enum class MySkins { Keep, Collect, Remove };

    struct Step {
        int row;
        int report;
        MySkins mySkins;
        friend bool operator==(const Step&, const Step&) = default;
    };

    static Step Next(bool hadRow, bool was, bool on);
};
