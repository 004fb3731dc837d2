// The window's own command line read as ohmira-cli reads its own, with Qt's options left to Qt.
#include "window_command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = WindowCommand::Action;

WindowCommand Read(std::vector<const char*> arguments, Language language = Language::Czech) {
    arguments.insert(arguments.begin(), "ohmira");
    return ReadWindowCommandLine(static_cast<int>(arguments.size()), arguments.data(), language);
}

TEST(WindowCommandLineTest, OpensTheWindowWithItsOwnOptionsAndQtsLeftToQt) {
    EXPECT_EQ(Read({}).action, Action::Open);
    const WindowCommand command =
        Read({"-platform", "offscreen", "--reset", "-style=Fusion", "--lang", "en", "-reverse",
              "--geometry", "800x600+10+20", "-qmljsdebugger=port:3768"});
    EXPECT_EQ(command.action, Action::Open);
    EXPECT_TRUE(command.reset);
    EXPECT_EQ(command.language, Language::English);
    EXPECT_EQ(Read({"--lang=cs"}).language, Language::Czech);
    EXPECT_FALSE(Read({}).language);
    // A place given with Qt's -geometry is Qt's to apply; a size alone is not a place.
    EXPECT_TRUE(command.placeGiven);
    EXPECT_TRUE(Read({"-qwindowgeometry", "+0-0"}).placeGiven);
    EXPECT_FALSE(Read({"-geometry", "900x500"}).placeGiven);
    EXPECT_FALSE(Read({}).placeGiven);
}

TEST(WindowCommandLineTest, AnswersHelpAndVersion) {
    const WindowCommand help = Read({"--help"});
    EXPECT_EQ(help.action, Action::Help);
    EXPECT_NE(help.text.find("--reset"), std::string::npos);
    EXPECT_NE(help.text.find("Vypíše verzi"), std::string::npos);
    // CLI11's own headings speak the language too.
    EXPECT_NE(help.text.find("Použití: ohmira [VOLBY]\n\nVolby:\n"), std::string::npos);
    const std::string english = Read({"-h"}, Language::English).text;
    EXPECT_NE(english.find("Prints the version"), std::string::npos);
    EXPECT_NE(english.find("Usage: ohmira [OPTIONS]\n\nOptions:\n"), std::string::npos);
    EXPECT_EQ(Read({"--version", "-platform", "xcb"}).action, Action::Version);
    EXPECT_EQ(WindowVersionText().substr(0, 7), "ohmira ");
}

struct UsageCase {
    std::vector<const char*> arguments;
    Language language;
    const char* text;
};

TEST(WindowCommandLineTest, RefusesWhatOhmiraCliRefusesWithItsWords) {
    const UsageCase cases[] = {
        {{"--frobnicate"},
         Language::Czech,
         "Nečekaný argument: --frobnicate\nNápovědu vypíše volba --help.\n"},
        {{"--lang", "en", "--lang", "cs"},
         Language::English,
         "The option --lang is given twice\nRun with --help for more information.\n"},
        {{"--lang", "cs", "--lang", "cs"},
         Language::Czech,
         "Volba --lang je zadána dvakrát\nNápovědu vypíše volba --help.\n"},
        {{"--lang", "\x1b[31mX"},
         Language::Czech,
         "--lang: jazyk musí být cs nebo en, ne „?[31mX“\nNápovědu vypíše volba --help.\n"},
        {{"4k7"}, Language::Czech, "Nečekaný argument: 4k7\nNápovědu vypíše volba --help.\n"},
        // A value that Qt's option takes, not a stray argument.
        {{"-style"}, Language::Czech, nullptr},
        // Qt takes "=" after -style and -stylesheet only: any other would go unread.
        {{"--platform=offscreen"},
         Language::Czech,
         "Nečekaný argument: --platform=offscreen\nNápovědu vypíše volba --help.\n"},
        {{"-stylesheet=look.qss"}, Language::Czech, nullptr},
    };
    for (const UsageCase& c : cases) {
        const WindowCommand command = Read(c.arguments, c.language);
        if (!c.text) {
            EXPECT_EQ(command.action, Action::Open);
            continue;
        }
        EXPECT_EQ(command.action, Action::UsageError) << c.text;
        EXPECT_EQ(command.text, c.text);
    }
}

}  // namespace
