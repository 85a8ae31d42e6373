// The command table and the menus around it: every front end finds each command
// by its own name, no two items share a shortcut or an access letter, and the
// help page names each item with the keys that start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/CommandTable.h"
#include "shell/HelpPage.h"
#include "shell/MenuTable.h"
#include "shell/WindowTexts.h"

namespace tavrix {
namespace {

// The captions of one menu of the menu table.
std::vector<std::string_view> MenuCaptions(WindowMenu menu) {
    std::vector<std::string_view> captions;
    for (const MenuItem& item : MenuItems())
        if (item.Menu == menu) captions.push_back(item.Caption);
    return captions;
}

// Every item of the menu bar: the menu table's and the command table's.
std::vector<MenuText> AllMenuItems() {
    std::vector<MenuText> items;
    for (const MenuItem& item : MenuItems())
        items.push_back({item.Caption, item.Shortcut});
    for (const CommandEntry& entry : CommandTable())
        items.push_back({entry.Caption, entry.Shortcut});
    return items;
}

TEST(CommandTable, EachFrontEndFindsEachCommandByItsOwnName) {
    std::set<std::string_view> objects, cliNames;
    for (const CommandEntry& entry : CommandTable()) {
        EXPECT_TRUE(objects.insert(entry.ObjectName).second) << entry.ObjectName;
        EXPECT_TRUE(cliNames.insert(entry.CliName).second) << entry.CliName;
        EXPECT_EQ(FindCliCommand(entry.CliName), &entry);
        EXPECT_EQ(FindCommandByObjectName(entry.ObjectName), &entry);
        // A shell word and a web page's fragment as it is, without quoting.
        EXPECT_TRUE(std::regex_match(std::string(entry.CliName), std::regex("[a-z]+(-[a-z]+)*"))) << entry.CliName;
    }
    for (const MenuItem& item : MenuItems()) {
        EXPECT_TRUE(objects.insert(item.ObjectName).second) << item.ObjectName;
        EXPECT_EQ(FindMenuItem(item.ObjectName), &item);
        EXPECT_FALSE(item.HelpLine.empty()) << item.ObjectName;
    }
    EXPECT_EQ(FindMenuItem("N5"), nullptr);
    EXPECT_EQ(FindCliCommand("N5"), nullptr);
    EXPECT_EQ(FindCommandByObjectName("gauss"), nullptr);
    EXPECT_EQ(FindCliCommand(""), nullptr);
    std::set<std::string_view> tools;
    for (const CommandEntry* tool : ToolBarCommands()) {
        EXPECT_TRUE(tools.insert(tool->ToolName).second) << tool->ToolName;
        EXPECT_FALSE(tool->ToolName.empty());
        EXPECT_FALSE(tool->Icon.empty());
    }
}

// Both the window and the page must be able to bind every shortcut: the page
// reads Ctrl, Shift and one letter, digit or function key, and a browser keeps
// some keys for itself however a page asks for them.
TEST(CommandTable, ShortcutsAreUniqueAndNoneIsKeptByTheBrowsers) {
    const std::regex form("(Ctrl\\+)?(Shift\\+)?([A-Z0-9]|F([1-9]|1[0-2]))");
    const std::set<std::string_view> keptByBrowsers{
        "Ctrl+N",       "Ctrl+Shift+N", "Ctrl+T",       "Ctrl+Shift+T", "Ctrl+W",
        "Ctrl+Shift+W", "Ctrl+Shift+Q", "Ctrl+Shift+P", "F11",
    };
    std::set<std::string_view> seen;
    for (const MenuText& item : AllMenuItems()) {
        if (item.Shortcut.empty()) continue;
        EXPECT_TRUE(seen.insert(item.Shortcut).second) << item.Shortcut << " twice";
        EXPECT_TRUE(std::regex_match(std::string(item.Shortcut), form)) << item.Shortcut;
        EXPECT_EQ(keptByBrowsers.count(item.Shortcut), 0u) << item.Shortcut;
    }
}

// The letter after "&", lower case, as UTF-8; empty when the caption has no "&"
// or more than one.
std::string AccessLetter(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || caption.find('&', at + 1) != std::string_view::npos) return "";
    std::string letter(caption.substr(at + 1, (static_cast<unsigned char>(caption[at + 1]) & 0x80) ? 2 : 1));
    // Cyrillic capitals А-Я (U+0410 to U+042F) and Ё to their small letters.
    if (letter.size() == 2) {
        const unsigned code =
            ((static_cast<unsigned char>(letter[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(letter[1]) & 0x3Fu);
        unsigned lower = code;
        if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;
        if (code == 0x401) lower = 0x451;
        letter = {static_cast<char>(0xC0 | (lower >> 6)), static_cast<char>(0x80 | (lower & 0x3F))};
    } else {
        letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
    }
    return letter;
}

// Within one menu (and within the menu bar) an access letter opens one item:
// a letter shared by two only moves between them.
TEST(CommandTable, EachMenuGivesEachItemItsOwnAccessLetter) {
    std::vector<std::pair<std::string, std::vector<std::string_view>>> menus{
        {"menu bar", {FileMenuCaption, SolveMenuCaption, HelpMenuCaption}},
        {"file", {}},
        {"solve", {}},
        {"help", {}},
    };
    menus[1].second = MenuCaptions(WindowMenu::File);
    for (const CommandEntry& entry : CommandTable())
        menus[2].second.push_back(entry.Caption);
    menus[3].second = MenuCaptions(WindowMenu::Help);
    for (const auto& [menu, captions] : menus) {
        std::map<std::string, std::string_view> letters;
        for (const std::string_view caption : captions) {
            const std::string letter = AccessLetter(caption);
            EXPECT_FALSE(letter.empty()) << menu << ": " << caption << " needs one access letter";
            const auto [other, added] = letters.emplace(letter, caption);
            EXPECT_TRUE(added) << menu << ": " << caption << " and " << other->second << " share " << letter;
        }
    }
}

// The help page's tables: each row's first two cells, in page order.
std::vector<std::pair<std::string, std::string>> HelpRows() {
    const std::string html = HelpHtml();
    const std::regex row("<tr><td>([^<]*)</td><td>([^<]*)</td>");
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), row); it != std::sregex_iterator(); ++it)
        rows.emplace_back((*it)[1].str(), (*it)[2].str());
    return rows;
}

// Every item of the menu bar, «Сохранить в LaTeX…» and Ctrl+Shift+L among
// them, in the order of the menus.
TEST(HelpPage, NamesEachMenuItemWithItsShortcutInMenuOrder) {
    const auto rows = HelpRows();
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const MenuItem& item : MenuItems())
        if (item.Menu == WindowMenu::File) wanted.emplace_back(PlainCaption(item.Caption), item.Shortcut);
    for (const CommandEntry& entry : CommandTable())
        wanted.emplace_back(PlainCaption(entry), entry.Shortcut);
    for (const MenuItem& item : MenuItems())
        if (item.Menu == WindowMenu::Help) wanted.emplace_back(PlainCaption(item.Caption), item.Shortcut);
    auto next = rows.begin();
    for (const auto& row : wanted) {
        next = std::find(next, rows.end(), row);
        ASSERT_NE(next, rows.end()) << row.first << " " << row.second << " missing or out of order";
    }
    EXPECT_NE(
        std::find(rows.begin(), rows.end(), std::pair<std::string, std::string>{"Сохранить в LaTeX…", "Ctrl+Shift+L"}),
        rows.end());
}

} // namespace
} // namespace tavrix
