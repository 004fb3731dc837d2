#pragma once

// The faces of the window's fonts on Windows, which has the fonts that the window was laid out
// with. Included by fonts.h, which defines StandIn.

// Windows has "MS Sans Serif" only as a bitmap font, which Qt cannot draw: its outline
// successor stands in. Liberation Sans, of Arial's widths, stands in on a Windows without these
// fonts (Wine).
inline constexpr StandIn StandIns[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Microsoft Sans Serif"},
    {"MS Sans Serif", "Liberation Sans"},
};

// Arial, at 11 px, runs the longest header texts into their column's separator; Tahoma, the
// narrower face of Windows' own dialogs, draws them clear of it, and its accents apart.
inline constexpr const char* GridHeaderFace = "Tahoma";
