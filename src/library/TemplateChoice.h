#pragma once

#include <optional>
#include <string>

// The template window's choice: the editor drop-down (0 the 3D editor, 1 the flat editor, 2 the
// body-part editor; -1 nothing chosen) and the size drop-down (0 is 64 pixels, 1 is 128; -1
// nothing) with the model chosen before, to the editor that opens and the template it opens on.
class TemplateChoice {
public:
    enum class Editor { ThreeD = 0, Flat = 1, BodyPart = 2 };

    struct Outcome {
        std::optional<Editor> editor;  // none: the choice is incomplete
        std::string templateName;      // "steve_64", "alex_128", ...
        const char* toast = "";        // what an incomplete choice says
    };

    // "steve_128" or "alex_128" when sizeIndex is not 0, else "steve_64" or "alex_64".
    static std::string TemplateName(bool isSteve, int sizeIndex);
    static Outcome For(int drawIndex, int sizeIndex, bool isSteve);
};
