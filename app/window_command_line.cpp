#include "window_command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "cli_contract.h"
#include "cli_language.h"
#include "usage_error.h"

namespace {

// The options that Qt reads itself (QGuiApplication, QApplication and the X11 platform), by
// whether a value follows them; Qt takes them with one dash or two.
constexpr std::string_view QtOptionsWithValue[] = {"-platform",
                                                   "-platformpluginpath",
                                                   "-platformtheme",
                                                   "-plugin",
                                                   "-qwindowgeometry",
                                                   "-qwindowicon",
                                                   "-qwindowtitle",
                                                   "-session",
                                                   "-style",
                                                   "-stylesheet",
                                                   "-display",
                                                   "-geometry",
                                                   "-title",
                                                   "-name",
                                                   "-visual",
                                                   "-fn",
                                                   "-font",
                                                   "-bg",
                                                   "-background",
                                                   "-fg",
                                                   "-foreground",
                                                   "-btn",
                                                   "-button",
                                                   "-im"};
constexpr std::string_view QtFlags[] = {"-reverse", "-widgetcount", "-nograb",
                                        "-dograb",  "-sync",        "-qmljsdebugger"};
// The options with a value that Qt also reads as "-option=value"; of any other, Qt would leave
// "=value" unread.
constexpr std::string_view QtOptionsWithJoinedValue[] = {"-style", "-stylesheet"};

// The name of an argument as Qt compares it: one dash, without "=value".
std::string_view QtName(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    return argument.substr(0, argument.find('='));
}

bool Names(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The program's name and the arguments that are not Qt's own, in their order.
std::vector<std::string> WithoutQtOptions(int argc, const char* const* argv) {
    std::vector<std::string> kept{argc > 0 ? argv[0] : "ohmira"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            for (; i < argc; ++i) kept.emplace_back(argv[i]);
            break;
        }
        const std::string_view name = QtName(argument);
        if (Names(QtFlags, name)) continue;
        if (Names(QtOptionsWithValue, name)) {
            if (argument.find('=') == std::string_view::npos) {
                ++i;  // the value follows
                continue;
            }
            if (Names(QtOptionsWithJoinedValue, name)) continue;
        }
        kept.emplace_back(argument);
    }
    return kept;
}

// Whether Qt's -geometry (or -qwindowgeometry) gives the window a place, not only a size.
bool GivesPlace(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view name = argv[i];
        if (name.find('=') != std::string_view::npos) continue;
        if ((QtName(name) == "-geometry" || QtName(name) == "-qwindowgeometry") &&
            std::string_view(argv[i + 1]).find_first_of("+-") != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

WindowCommand ReadWindowCommandLine(int argc, const char* const* argv, Language language) {
    UseLanguage(language);
    CLI::App app{Translated(QT_TRANSLATE_NOOP(
                     "Ohmira", "Ohmira: kalkulačka pro práci se standardními hodnotami odporů")),
                 "ohmira"};
    WindowCommand command;
    app.set_help_flag("-h,--help", Translated(QT_TRANSLATE_NOOP("Ohmira", "Vypíše tuto nápovědu")));
    AddLanguageOption(app);
    app.get_option("--lang")->description(Translated(
        QT_TRANSLATE_NOOP("Ohmira",
                          "Jazyk okna: cs nebo en; bez volby jazyk plochy nebo ten, který zvolila "
                          "tato volba naposledy")));
    app.add_flag("--reset", command.reset,
                 Translated(QT_TRANSLATE_NOOP("Ohmira",
                                              "Začne jako poprvé: zapomene zapamatované "
                                              "vstupy, kartu, okno a jazyk")));
    bool version = false;
    app.add_flag("--version", version, Translated(QT_TRANSLATE_NOOP("Ohmira", "Vypíše verzi")));
    app.footer(Translated(
        QT_TRANSLATE_NOOP("Ohmira",
                          "Volby Qt (-platform, -style, -geometry …) platí také. Bez grafického "
                          "prostředí pracuje ohmira-cli.")));
    UseHelpLanguage(app);
    const std::vector<std::string> typed(argv, argv + argc);
    try {
        const std::vector<std::string> kept = WithoutQtOptions(argc, argv);
        std::vector<const char*> pointers;
        for (const std::string& argument : kept) pointers.push_back(argument.c_str());
        const std::vector<std::string> arguments =
            PrepareArguments(app, static_cast<int>(pointers.size()), pointers.data());
        pointers.clear();
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {
            command.action = WindowCommand::Action::Help;
            command.text = app.help();
        } else {
            command.action = WindowCommand::Action::UsageError;
            command.text = UsageErrorText(error, app, typed) + '\n' + HelpHint() + '\n';
        }
        return command;
    }
    if (const CLI::Option* lang = app.get_option("--lang"); lang->count() > 0)
        command.language = LanguageNamed(lang->as<std::string>());
    if (version) command.action = WindowCommand::Action::Version;
    command.placeGiven = GivesPlace(argc, argv);
    return command;
}

std::string WindowVersionText() { return std::string("ohmira ") + OHMIRA_VERSION + '\n'; }
