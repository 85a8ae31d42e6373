// The command table: every front end finds each command by its own name, and
// the help page lists each command with its shortcut.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/CommandTable.h"
#include "shell/HelpPage.h"

namespace tavrix {
namespace {

TEST(CommandTable, NamesAndShortcutsAreUniqueAndFoundAgain) {
    std::set<std::string_view> objects, cliNames, shortcuts;
    for (const CommandEntry& entry : CommandTable()) {
        EXPECT_TRUE(objects.insert(entry.ObjectName).second) << entry.ObjectName;
        EXPECT_TRUE(cliNames.insert(entry.CliName).second) << entry.CliName;
        // Several commands have no shortcut; those that have one have it alone.
        if (!entry.Shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(entry.Shortcut).second) << entry.Shortcut;
        }
        EXPECT_EQ(FindCliCommand(entry.CliName), &entry);
        EXPECT_EQ(FindCommandByObjectName(entry.ObjectName), &entry);
        EXPECT_NE(entry.Run, nullptr);
    }
    EXPECT_EQ(FindCliCommand("N5"), nullptr);
    EXPECT_EQ(FindCommandByObjectName("gauss"), nullptr);
    for (const CommandEntry* tool : ToolBarCommands()) {
        EXPECT_FALSE(tool->ToolName.empty());
        EXPECT_FALSE(tool->Icon.empty());
    }
}

TEST(CommandTable, HelpPageListsEveryCommandWithItsShortcut) {
    const std::string html = HelpHtml();
    for (const CommandEntry& entry : CommandTable()) {
        const std::string row = "<tr><td>" + PlainCaption(entry) + "</td><td>" + std::string(entry.Shortcut) + "</td>";
        EXPECT_NE(html.find(row), std::string::npos) << row;
    }
    EXPECT_EQ(PlainCaption(CommandTable()[0]), "Метод Гаусса");
    EXPECT_EQ(HtmlEscaped("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
}

} // namespace
} // namespace tavrix
