#include "series_note.h"

#include <cmath>

#include "notation.h"
#include "translation.h"

bool IsSeriesValue(double ohms, const SeriesTable& series) {
    for (const double decade : DecadeMultiplier) {
        for (const double mantissa : series.Values()) {
            if (std::fabs(mantissa * decade - ohms) < SameAsWantedTolerance * ohms) return true;
        }
    }
    return false;
}

std::string ResistorCode(std::string_view name) {
    std::string code(name);
    if (code.starts_with(' ')) code.erase(0, 1);
    const std::size_t letter = code.find_first_of("RkM");
    if (letter == std::string::npos) return code;
    while (code.size() > letter + 1 && code.back() == '0') code.pop_back();
    return code;
}

std::string SeriesValueNote(double ohms, std::string_view seriesName) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 je hodnota řady %2"),
                      {ResistorCode(FormatResistanceSignificant(ohms, 3)), seriesName});
}

std::string OwnValueNote(std::string_view name) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 je jednou z vlastních hodnot"),
                      {ResistorCode(name)});
}
