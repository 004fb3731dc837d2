#include "window_look.h"

#include <QStringList>
#include <string_view>

namespace {

// Installed fonts (fonts-liberation2) that stand in for the Windows fonts the window was laid out
// with, chosen for the same text widths. Without them, fontconfig would fill in a wider font for
// "MS Sans Serif" than for "Arial", and equal labels would look different.
struct StandIn {
    const char* face;
    const char* standIn;
};
constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

// The faces to try in turn: the named one, if installed, then its stand-in.
QStringList FacesFor(const char* face) {
    QStringList faces{QString::fromLatin1(face)};
    for (const StandIn& row : StandIns) {
        if (std::string_view(row.face) == face) faces.append(QString::fromLatin1(row.standIn));
    }
    return faces;
}

}  // namespace

QFont MakeFont(const FontStyle& style) {
    QFont font(FacesFor(style.face));
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}
