#include "series_command.h"

#include <iostream>

#include "series_grid.h"
#include "translation.h"

void AddSeriesCommand(CLI::App& app, CliContext&) {
    auto* command = app.add_subcommand(
        "series",
        Translated(QT_TRANSLATE_NOOP(
            "Ohmira", "Vypíše řadu normalizovaných hodnot, jak ji ukazuje karta „Odporové řady“")));
    auto index = std::make_shared<int>(1);
    AddSeriesOption(*command, "series", *index,
                    Translated(QT_TRANSLATE_NOOP("Ohmira", "Vypisovaná řada")))
        ->required();
    command->callback([index] { PrintGrid(std::cout, SeriesGridText(*SeriesByIndex(*index))); });
}
