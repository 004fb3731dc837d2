/*
 * Runs one of the four divider calculators from the command line and prints its voltage label,
 * then its current label. Options fill a shared request, and the callback regroups it into the
 * texts and units that UpdateDividerCalc takes, so repair, conversion and calculation follow the
 * same path as in the window. The group number picks the operation from DividerCalcGroups, which
 * also supplies the help text.
 */
#include "calc_command.h"

#include <iostream>
#include <memory>

#include "divider_calc_update.h"
#include "translation.h"

namespace {

struct CalcRequest {
    int group = 1;
    std::string voltage;
    FieldAndUnit r1;
    FieldAndUnit r2;
    // Without --current the text stays "0". Groups 2 and 4 take that as no input current given and
    // print " Undefined A"; groups 1 and 3 calculate with a load current of zero.
    FieldAndUnit current{"0", DividerCalcUnits{}.current};  // as the window starts
};

void RunCalc(const CalcRequest& request, char separator) {
    const DividerCalcTexts texts{request.voltage, request.r1.text, request.r2.text,
                                 request.current.text};
    const DividerCalcUnits units{request.r1.unit, request.r2.unit, request.current.unit};
    // Groups are numbered from 1, so group 1 is entry 0; a number outside 1 to 4 would index past
    // the array.
    const DividerCalcGroup& group = DividerCalcGroups[static_cast<std::size_t>(request.group - 1)];
    // Both labels are complete before anything is printed, so an ArithmeticError leaves no partial
    // output.
    const DividerCalcLabels labels = UpdateDividerCalc(group, texts, units, separator).labels;
    std::cout << labels.voltage << '\n' << labels.current << '\n';
}

std::string GroupsListed() {
    std::string listed;
    for (std::size_t i = 0; i < DividerCalcGroups.size(); ++i) {
        // The first entry gets a colon because the list continues the option's description: ": 1
        // Uin->Uout (Iout), 2 Uin->Uout (Iin)" and so on.
        listed += (i == 0 ? ": " : ", ") + std::to_string(i + 1) + " " +
                  std::string(DividerCalcGroups[i].caption);
    }
    return listed;
}

}  // namespace

void AddCalcCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "calc", Filled("Run one calculator of the \"%1\" tab and print its two result labels",
                       {Translated(QT_TRANSLATE_NOOP("Ohmira", "Dělič výpočet"))}));
    auto request = std::make_shared<CalcRequest>();
    auto* group = AddWholeNumberOption(*command, "group", request->group, 1,
                                       static_cast<int>(DividerCalcGroups.size()),
                                       "The number of the calculator's group box");
    group->required()->description(group->get_description() + GroupsListed());
    command
        ->add_option("--voltage", request->voltage,
                     "The given voltage's field text, in volts: UIN or UOUT as the group says")
        ->required()
        ->type_name("TEXT");
    AddResistanceOption(*command, "--r1", request->r1, "R1 field text")->required();
    AddResistanceOption(*command, "--r2", request->r2, "R2 field text")->required();
    AddCurrentOption(*command, "--current", request->current,
                     "The given current's field text: IOUT or IIN as the group says");
    // The request is shared by copy, but the context is held by reference and must outlive
    // parsing.
    command->callback([request, &context] { RunCalc(*request, context.DecimalSeparator()); });
}
