#include "calc_command.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <span>
#include <utility>

#include "divider_calc_update.h"

namespace {

struct CalcRequest {
    int group = 1;
    std::string voltage;
    FieldAndUnit r1;
    FieldAndUnit r2;
    FieldAndUnit current{"0", "u"};  // as the window starts
};

void RunCalc(const CalcRequest& request, char separator) {
    const DividerCalcTexts texts{request.voltage, request.r1.first, request.r2.first,
                                 request.current.first};
    const DividerCalcUnits units{
        UnitIndexOf("--r1", request.r1.second, ResistanceUnitNames),
        UnitIndexOf("--r2", request.r2.second, ResistanceUnitNames),
        UnitIndexOf("--current", request.current.second, CurrentUnitNames)};
    const DividerCalcGroup& group = DividerCalcGroups[static_cast<std::size_t>(request.group - 1)];
    const DividerCalcLabels labels = UpdateDividerCalc(group, texts, units, separator).labels;
    std::cout << labels.voltage << '\n' << labels.current << '\n';
}

std::string GroupHelp() {
    std::string help = "The calculator by its group box:";
    for (std::size_t i = 0; i < DividerCalcGroups.size(); ++i) {
        help += (i == 0 ? " " : ", ") + std::to_string(i + 1) + " " +
                std::string(DividerCalcGroups[i].caption);
    }
    return help;
}

// Exactly two values, taken as they stand even when they start with "-" or are empty.
CLI::Option* AddFieldOption(CLI::App& command, const std::string& name, FieldAndUnit& field,
                            std::span<const std::string_view> units, const std::string& note = "") {
    return command.add_option(name, field, "Field text and its unit: " + Listed(units) + note)
        ->type_name("TEXT UNIT");
}

}  // namespace

void AddCalcCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "calc", "Run one calculator of the \"Dělič výpočet\" tab and print its two result labels");
    auto request = std::make_shared<CalcRequest>();
    command->add_option("group", request->group, GroupHelp())->required()->check(CLI::Range(1, 4));
    command->add_option("--voltage", request->voltage, "Given voltage field, in volts")
        ->required()
        ->type_name("TEXT");
    AddFieldOption(*command, "--r1", request->r1, ResistanceUnitNames)->required();
    AddFieldOption(*command, "--r2", request->r2, ResistanceUnitNames)->required();
    AddFieldOption(*command, "--current", request->current, CurrentUnitNames, " (default: 0 u)");
    command->callback([request, &context] { RunCalc(*request, context.DecimalSeparator()); });
}
