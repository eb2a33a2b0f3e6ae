#pragma once

#include <string>
#include <vector>

#include "game/forms.h"

namespace testing_support {

/// The inputs a window takes: its clickable controls, its text boxes and
/// whether it has a close box.
struct WindowInputs {
    game::FormId form;
    std::vector<std::string> clicks;
    std::vector<std::string> texts;
    bool closeBox;
};

/// stem + first, ..., stem + last ("Command1", "Command2", ...).
inline std::vector<std::string> Numbered(const char* stem, int first, int last)
{
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(stem + std::to_string(n));
    return names;
}

/// Every window the player can use and what it takes (the main window's exit
/// left out).
inline std::vector<WindowInputs> WindowCatalogue()
{
    using game::FormId;
    std::vector<std::string> mainClicks = Numbered("Command", 1, 34);
    for (const char* item : {"mnuload", "mnusave", "mnukode", "mnuaboutprog", "Mnugame"})
        mainClicks.push_back(item);
    std::vector<std::string> internetClicks = Numbered("Label", 1, 11);
    for (const char* c : {"Command1", "Command2", "Command3"})
        internetClicks.push_back(c);
    return {
        {FormId::Form1, mainClicks, {}, false},
        {FormId::Form2, {"Command2"}, {"Number2"}, false},
        {FormId::Form5, {"Command1"}, {"Text1"}, true},
        {FormId::Form7, {"Command1", "Command2"}, {}, true},
        {FormId::Form8, {"Command1"}, {}, true},
        {FormId::Form9, {"Command1", "Command2", "Command3"}, {"Text1", "Text2"}, false},
        {FormId::Form10, {}, {}, true},
        {FormId::Form11, {}, {}, true},
        {FormId::Form12, {"Command1"}, {}, true},
        {FormId::Form13, {"Command1"}, {}, false},
        {FormId::Form14, internetClicks, {"Text1", "Text2", "Text3"}, true},
    };
}

/// Texts a player might type, the harmless and the hostile.
inline const std::vector<std::string>& TypedSamples()
{
    static const std::vector<std::string> samples = {
        "", "0", "1", "2", "100", "150abc", "1000", "1001", "-5", "0.5", " 2", "02", "2.5", "abc", "-", "+",
        "nan", "inf", "1e999", "-1e999", "zip-quolta", "Ну давай!", "Привет", "50000", "500", "1200", "1,5", "\t",
    };
    return samples;
}

}  // namespace testing_support
