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

// An installed font that stands in for a face the platform may lack.
struct StandIn {
    const char* face;
    const char* standIn;
};

// The faces that differ between Windows and the other systems: StandIns, GridHeaderFace.
#include "font_faces.h"

inline constexpr FontStyle GridHeaderFont{GridHeaderFace, 11};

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
