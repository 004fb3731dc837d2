// The decimal separator of the user's regional settings on Windows.
#include <windows.h>

#include "number_entry.h"

char SystemDecimalSeparator() {
    wchar_t separator[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    // The length counts the terminating zero; only a one-character ASCII separator fits.
    if (length != 2 || separator[0] <= L' ' || separator[0] > L'~') return '.';
    return static_cast<char>(separator[0]);
}
