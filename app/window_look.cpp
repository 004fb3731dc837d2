#include "window_look.h"

QFont MakeFont(const FontStyle& style) {
    QFont font(style.face);
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}
