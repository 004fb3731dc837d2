#pragma once

#include <QFont>
#include <QStringList>
#include <string_view>

// The fonts of the window's tabs, for the window itself and for the tabs of their own folders.

struct FontStyle {
    const char* face;
    int pixels;
    bool bold = false;
    bool underline = false;
};

inline constexpr FontStyle Arial11{"Arial", 11};
inline constexpr FontStyle Arial13{"Arial", 13};
inline constexpr FontStyle Arial13Bold{"Arial", 13, true};
inline constexpr FontStyle Arial16{"Arial", 16};
inline constexpr FontStyle Arial16Bold{"Arial", 16, true};
inline constexpr FontStyle SansSerif16{"MS Sans Serif", 16};
inline constexpr FontStyle SansSerif16Bold{"MS Sans Serif", 16, true};
inline constexpr FontStyle LinkFont{"Arial", 13, true, true};
// At 11 px, Liberation Sans draws the accent of "í" onto its stem, so that "Rozdíl" reads as
// "Rozdil"; this face keeps accents apart and is no wider (fonts-dejavu-extra).
inline constexpr FontStyle GridHeaderFont{"DejaVu Sans Condensed", 11};

// Installed fonts (fonts-liberation2) that stand in for the Windows fonts the window was laid out
// with, chosen for the same text widths. Without them, fontconfig would fill in a wider font for
// "MS Sans Serif" than for "Arial", and equal labels would look different.
struct StandIn {
    const char* face;
    const char* standIn;
};
inline constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

// The faces to try in turn: the named one, if installed, then its stand-in.
inline QStringList FacesFor(const char* face) {
    QStringList faces{QString::fromLatin1(face)};
    for (const StandIn& row : StandIns) {
        if (std::string_view(row.face) == face) faces.append(QString::fromLatin1(row.standIn));
    }
    return faces;
}

inline QFont MakeFont(const FontStyle& style) {
    QFont font(FacesFor(style.face));
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}
