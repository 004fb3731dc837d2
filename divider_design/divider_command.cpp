#include "divider_command.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combine_command.h"
#include "divider_tab.h"
#include "number_entry.h"
#include "translation.h"

namespace {

// The unit of the IOUT field: "u" of CurrentUnitNames.
constexpr int FieldUnit = 1;

struct DividerArguments {
    DividerFieldTexts typed;
    FieldAndUnit iout{"0", FieldUnit};  // "0", as the window starts
    DividerChoices choices;
    std::vector<std::string> given;                       // R1|R2, the text, R|k|M or empty for R
    std::vector<std::string> decade;                      // R1|R2, the item index
    FieldAndUnit maxCurrent{"", choices.maxCurrentUnit};  // empty: no limit, as the window starts
    bool compose = false;                                 // then "Sestav z kombinace"
};

// The IOUT field's text for a current in any unit.
std::string InFieldUnit(const FieldAndUnit& iout, char separator) {
    // Scaled as the field shows it: with either decimal mark made the separator first.
    return ScaledByPowerOfTen(NormalizeDecimalSeparator(iout.text, separator),
                              3 * (iout.unit - FieldUnit), separator);
}

// Which resistor an option fixes: its first value, R1 or R2.
bool FixesR1(const std::string& option, const std::string& resistor) {
    constexpr std::string_view Resistors[] = {"R1", "R2"};
    if (resistor != "R1" && resistor != "R2")
        throw CLI::ValidationError(
            option, NotOneOf(QT_TRANSLATE_NOOP("Ohmira", "odpor"), Resistors, resistor));
    return resistor == "R1";
}

// The mode, the multiplier and the decade as "Zadané:" and its lists would hold them.
void ApplyMode(DividerArguments& arguments) {
    if (!arguments.given.empty()) {
        const auto& given = arguments.given;
        arguments.choices.mode =
            FixesR1("--given", given[0]) ? DividerMode::R1Given : DividerMode::R2Given;
        arguments.typed.parameter = given[1];
        arguments.choices.multiplier = UnitIndexOf(UnitKind::Resistance, "--given", given[2], 0);
    }
    if (!arguments.decade.empty()) {
        const auto& decade = arguments.decade;
        arguments.choices.mode =
            FixesR1("--decade", decade[0]) ? DividerMode::R1Decade : DividerMode::R2Decade;
        if (decade[1].size() != 1 || decade[1][0] < '0' || decade[1][0] > '8') {
            throw CLI::ValidationError(
                "--decade", Translated(QT_TRANSLATE_NOOP(
                                           "Ohmira", "dekáda musí být pořadí položky 0..8, ne %1"),
                                       {decade[1]}));
        }
        arguments.choices.decade = decade[1][0] - '0';
    }
}

// The current limit as "I1 do:" and its unit list would hold it.
void ApplyCurrentLimit(DividerArguments& arguments) {
    arguments.typed.maxCurrent = arguments.maxCurrent.text;
    arguments.choices.maxCurrentUnit = arguments.maxCurrent.unit;
}

// What "Sestav z kombinace" hands to the combination tab, searched there in the design's series
// with no known resistor.
Outcome<CombinationGrids> Composed(const DividerTabState& tab, char separator) {
    const auto composed = ComposeExactResistance(tab);
    if (const auto* refusal = std::get_if<Message>(&composed)) return *refusal;
    const auto& values = std::get<ComposeValues>(composed);
    CombinationFields fields;
    fields.value = values.text;
    fields.valueMultiplier = values.multiplier;
    fields.series = values.series;
    CombinationLists lists;
    CombinationSteps silent;
    return RunCombinationSearch(fields, separator, lists, silent);
}

// Keeps the label of the exact value, printed above the grid as the window shows it above.
class PrintedSteps final : public DividerDesignSteps {
  public:
    void ExactValueFound(std::string_view label) override { exactLabel_ = label; }
    // The label goes out only with a grid: a design that ends with a message prints nothing.
    void PrintExactLabel() const {
        if (exactLabel_) std::cout << *exactLabel_ << '\n';
    }

  private:
    std::optional<std::string> exactLabel_;
};

void RunDivider(DividerArguments& arguments, char separator) {
    arguments.typed.iout = InFieldUnit(arguments.iout, separator);
    ApplyMode(arguments);
    ApplyCurrentLimit(arguments);
    DividerTabState tab;
    PrintedSteps steps;
    const auto outcome =
        RunDividerDesign(arguments.typed, arguments.choices, separator, tab, steps);
    const DividerDesignShown& shown = ResultOrExit(outcome);
    // Built before anything is printed: a run that fails writes no result.
    std::optional<Outcome<CombinationGrids>> composed;
    if (arguments.compose) {
        composed = Composed(tab, separator);
        ResultOrExit(*composed);
    }
    steps.PrintExactLabel();
    PrintGrid(std::cout, shown.grid);
    // Why there is no design goes where a script's reader sees it, not into the grid it parses.
    if (!shown.status.empty()) std::cerr << shown.status << '\n';
    // As `ohmira-cli combine` prints it.
    if (composed) PrintCombinationOutcome(*composed);
}

}  // namespace

void AddDividerCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "divider",
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Navrhne zatížený dělič napětí jako karta „%1“"),
                   {Translated(QT_TRANSLATE_NOOP("Ohmira", "Dělič Návrh"))}));
    auto arguments = std::make_shared<DividerArguments>();
    command
        ->add_option("--uin", arguments->typed.uin,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Text pole UIN, ve voltech")))
        ->required()
        ->type_name("TEXT");
    command
        ->add_option("--uout", arguments->typed.uout,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Text pole UOUT, ve voltech")))
        ->required()
        ->type_name("TEXT");
    AddCurrentOption(*command, "--iout", arguments->iout,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Text pole IOUT, proud zátěže")));
    AddSeriesOption(*command, "--series", arguments->choices.series,
                    Translated(QT_TRANSLATE_NOOP("Ohmira", "Řada R1 a R2")));
    auto* given =
        command
            ->add_option("--given", arguments->given,
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Zadaný odpor a jeho hodnota")) +
                             ", " + UnitsThatMayFollow(UnitKind::Resistance, 0))
            ->expected(2, 3)
            ->type_name("R1|R2 " + Translated(ValueTypeName) + " " +
                        UnitsTypeName(UnitKind::Resistance));
    auto* decade =
        command
            ->add_option("--decade", arguments->decade,
                         Translated(QT_TRANSLATE_NOOP(
                             "Ohmira",
                             "Odpor z jedné dekády, podle pořadí položky v seznamu, 0 až "
                             "8: 0 je 0R1 - 1R, 1 je 1R - 10R a tak dál po 7, 1M - 10M; "
                             "8 je 10M a víc")))
            ->expected(2)
            ->type_name("R1|R2 " + Translated(IndexTypeName))
            ->excludes(given);
    given->excludes(decade);
    AddCurrentOption(*command, "--max-current", arguments->maxCurrent,
                     Translated(QT_TRANSLATE_NOOP("Ohmira",
                                                  "Největší proud odporem R1, který návrh smí "
                                                  "odebírat, jak ho bere „%1“; prázdný text je "
                                                  "bez omezení"),
                                {Translated(QT_TRANSLATE_NOOP("Ohmira", "I1 do:"))}));
    command
        ->add_flag("--compose", arguments->compose,
                   Translated(QT_TRANSLATE_NOOP("Ohmira",
                                                "Potom sestaví přesný odpor ze dvou standardních "
                                                "jako „%1“, hledaných v řadě návrhu bez známého "
                                                "odporu"),
                              {Translated(QT_TRANSLATE_NOOP("Ohmira", "Sestav z kombinace"))}))
        ->needs(given);
    command->callback(
        [arguments, &context] { RunDivider(*arguments, context.DecimalSeparator()); });
}
