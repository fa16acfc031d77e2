#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The facade that Qt-free code includes. Each of them, and everything they include from this
// folder, must stay free of Qt headers.
const char* const kFacadeHeaders[] = {
    "UIObject.h",      "UIComponent.h",  "UIButton.h",     "UITextField.h",  "UITextInput.h",
    "UIGraph.h",       "UILoader.h",     "UIComboBox.h",   "UIList.h",       "UISlider.h",
    "UIColorPicker.h", "UIController.h", "UITransition.h", "SwipeGesture.h", "UIConfig.h",
    "UIPackage.h",     "UIRoot.h",       "UIContract.h",   "UIKind.h",       "UIEvent.h",
    "WelcomeLogic.h",
};

std::string readHeader(const std::string& name) {
    std::ifstream in(std::string(QUILLMAR_SOURCE_DIR) + "/src/platform/ui/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UiFacadeHeadersTest, FacadeHeadersIncludeNoQtHeaderEvenIndirectly) {
    const std::regex qtInclude(R"(#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|q[a-z]+\.h))");
    const std::regex localInclude(R"(#\s*include\s*"platform/ui/([A-Za-z]+\.h)\")");
    std::set<std::string> seen;
    std::vector<std::string> pending(std::begin(kFacadeHeaders), std::end(kFacadeHeaders));
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        const std::string text = readHeader(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_FALSE(std::regex_search(text, qtInclude)) << name << " includes Qt";
        for (std::sregex_iterator it(text.begin(), text.end(), localInclude), end; it != end; ++it)
            pending.push_back((*it)[1]);
    }
}

}  // namespace
