/*
 * Checks how the indexes picked for drawing mode and skin size, together with the arm model, lead
 * to an editor and a template name, or to a toast asking for the missing choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ConfigString.h"
#include "library/TemplateChoice.h"

namespace {

using Editor = TemplateChoice::Editor;

TEST(TemplateChoiceTest, EditorIndexTimesSizeIndexTimesModel) {
    struct Case {
        int draw;
        int size;
        bool steve;
        // Holds no value when the choice is refused; the toast then gives the reason.
        std::optional<Editor> editor;
        const char* name;
        const char* toast;
    };
    // With both indexes at -1 the drawing mode toast is expected, so that index is judged before
    // the size. A mode of 3 lies past the last editor and counts as not chosen.
    const Case cases[] = {
        {0, 0, true, Editor::ThreeD, "steve_64", ""},
        {0, 1, true, Editor::ThreeD, "steve_128", ""},
        {0, 0, false, Editor::ThreeD, "alex_64", ""},
        {0, 1, false, Editor::ThreeD, "alex_128", ""},
        {1, 0, true, Editor::Flat, "steve_64", ""},
        {1, 1, true, Editor::Flat, "steve_128", ""},
        {1, 0, false, Editor::Flat, "alex_64", ""},
        {1, 1, false, Editor::Flat, "alex_128", ""},
        {2, 0, true, Editor::BodyPart, "steve_64", ""},
        {2, 1, true, Editor::BodyPart, "steve_128", ""},
        {2, 0, false, Editor::BodyPart, "alex_64", ""},
        {2, 1, false, Editor::BodyPart, "alex_128", ""},
        {-1, -1, true, std::nullopt, "", ConfigString::SELECTED_DRAW_MODE},
        {-1, 0, false, std::nullopt, "", ConfigString::SELECTED_DRAW_MODE},
        {3, 0, true, std::nullopt, "", ConfigString::SELECTED_DRAW_MODE},
        {0, -1, true, std::nullopt, "", ConfigString::SELECTED_SKIN_SIZE},
        {2, -1, false, std::nullopt, "", ConfigString::SELECTED_SKIN_SIZE},
    };
    for (const Case& c : cases) {
        const TemplateChoice::Outcome outcome = TemplateChoice::For(c.draw, c.size, c.steve);
        // Names the failing row, for example "2 x 1 alex".
        const std::string where =
            std::to_string(c.draw) + " x " + std::to_string(c.size) + (c.steve ? " steve" : " alex");
        EXPECT_EQ(outcome.editor, c.editor) << where;
        EXPECT_EQ(outcome.templateName, c.name) << where;
        EXPECT_STREQ(outcome.toast, c.toast) << where;
    }
}

TEST(TemplateChoiceTest, AnySizeIndexButZeroIsThe128Template) {
    EXPECT_EQ(TemplateChoice::TemplateName(true, 0), "steve_64");
    EXPECT_EQ(TemplateChoice::TemplateName(false, 1), "alex_128");
    // TemplateName does not refuse an index of 5. A missing size, given as -1, is turned away by
    // For with a toast.
    EXPECT_EQ(TemplateChoice::TemplateName(true, 5), "steve_128");
}

}  // namespace
