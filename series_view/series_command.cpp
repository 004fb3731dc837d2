/*
 * Registers a subcommand that prints the chosen series as a grid on standard output.
 */
#include "series_command.h"

#include <iostream>

#include "series_grid.h"

void AddSeriesCommand(CLI::App& app, CliContext&) {
    auto* command =
        app.add_subcommand("series", "Print a preferred-value series as the series tab shows it");
    // The callback shares ownership, so the index outlives this function and is there when the
    // command runs.
    auto index = std::make_shared<int>(1);
    AddSeriesOption(*command, "series", *index, "The series")->required();
    command->callback([index] { PrintGrid(std::cout, SeriesGridText(*SeriesByIndex(*index))); });
}
