#include "cli_contract.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <span>

#include "number_entry.h"
#include "translation.h"
#include "usage_error.h"

char CliContext::DecimalSeparator() const {
    return decimalSeparator.value_or(SystemDecimalSeparator());
}

void PrintGrid(std::ostream& out, const TextGrid& grid) {
    for (const TextRow& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) out << '\t';
            out << Translated(row[column]);
        }
        out << '\n';
    }
}

namespace {

// How an option takes its values: how many it must have, and whether a unit may follow them.
struct OptionShape {
    const CLI::Option* option = nullptr;
    int values = 0;
    bool unitMayFollow = false;
    bool repeatable = false;  // may be given again, each use adding its values
    std::string typeName;     // what help calls its values
};

using OptionShapes = std::map<std::string, OptionShape>;

// The shapes of the options of `command` (and of those it falls through to) by every name that
// calls them, as they are declared, before MakeExact.
OptionShapes ShapesOf(const CLI::App& command, OptionShapes shapes = {}) {
    for (const CLI::Option* option : command.get_options()) {
        if (option->get_positional()) continue;
        const int least = option->get_items_expected_min();
        const OptionShape shape{option, least, option->get_items_expected_max() == least + 1,
                                option->get_multi_option_policy() != CLI::MultiOptionPolicy::Throw,
                                option->get_type_name()};
        for (const std::string& name : option->get_lnames()) shapes["--" + name] = shape;
        for (const std::string& name : option->get_snames()) shapes["-" + name] = shape;
    }
    return shapes;
}

// Makes every option of `app` and its subcommands take exactly the values it is given, as one
// group: CLI11 takes the values of an option with several one by one, and then takes a `--` that
// follows them as the end of a list; as one group they end where the group does.
void MakeExact(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_positional()) continue;
        option->allow_extra_args(false);
        const int values = option->get_items_expected_max();
        if (values > 1 && values < CLI::detail::expected_max_vector_size)
            option->type_size(values)->expected(1);
    }
    for (CLI::App* command : app.get_subcommands({})) MakeExact(*command);
}

// A unit or a misspelt one: letters only, the bytes of non-ASCII letters included.
bool IsWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

// Rewrites the arguments one at a time, knowing the options of the command being read.
class ArgumentWriter {
  public:
    ArgumentWriter(const CLI::App& app, std::span<const std::string> arguments)
        : app_(app), arguments_(arguments), shapes_(ShapesOf(app)) {}

    std::vector<std::string> Written() {
        written_.push_back(arguments_[next_++]);  // the program's name
        while (next_ < arguments_.size()) WriteNext();
        return std::move(written_);
    }

  private:
    void WriteNext() {
        const std::string& argument = arguments_[next_++];
        if (optionsEnded_ || argument == "--") {
            optionsEnded_ = true;
            written_.push_back(argument);
            return;
        }
        const std::string name = argument.substr(0, argument.find('='));
        const auto shape = shapes_.find(name);
        if (shape != shapes_.end()) {
            WriteOption(argument, name, shape->second);
            return;
        }
        EnterCommand(argument);
        written_.push_back(argument);
    }

    void WriteOption(const std::string& argument, const std::string& name,
                     const OptionShape& shape) {
        // CLI11 would count the values of every use against those of one.
        if (++uses_[shape.option] == 2 && !shape.repeatable)
            throw UsageError(Translated(QT_TRANSLATE_NOOP("Ohmira", "Volba %1 je zadána dvakrát"),
                                        {name.substr(0, name.find('='))}));
        int values = 0;
        if (argument.size() == name.size() + 1) {  // "--option=": an empty value
            written_.push_back(name);
            written_.emplace_back();
            values = 1;
        } else {
            written_.push_back(argument);
            values = argument.size() > name.size() ? 1 : 0;
        }
        for (; values < shape.values && next_ < arguments_.size(); ++values)
            written_.push_back(arguments_[next_++]);
        if (!shape.unitMayFollow) return;
        // Said here, as CLI11 would count the unit among what is missing.
        if (values < shape.values)
            throw UsageError(
                Translated(QT_TRANSLATE_NOOP("Ohmira", "%1: chybí %2"), {name, shape.typeName}));
        const bool unitGiven = next_ < arguments_.size() && IsWord(arguments_[next_]);
        written_.push_back(unitGiven ? arguments_[next_++] : std::string());
    }

    // A subcommand's name, before any: its options are read from now on, with the program's.
    void EnterCommand(const std::string& argument) {
        if (inCommand_) return;
        for (const CLI::App* command : app_.get_subcommands({})) {
            if (command->get_name() != argument) continue;
            shapes_ = ShapesOf(*command, ShapesOf(app_));
            inCommand_ = true;
        }
    }

    const CLI::App& app_;
    std::span<const std::string> arguments_;
    OptionShapes shapes_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    bool inCommand_ = false;
    std::vector<std::string> written_;
    std::map<const CLI::Option*, int> uses_;
};

}  // namespace

std::vector<std::string> PrepareArguments(CLI::App& app, int argc, const char* const* argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.empty()) arguments.emplace_back("ohmira-cli");  // started without even a name
    std::vector<std::string> written = ArgumentWriter(app, arguments).Written();
    MakeExact(app);
    return written;
}
