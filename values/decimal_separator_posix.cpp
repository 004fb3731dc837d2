// The decimal separator of the user's regional settings on POSIX systems: the numeric locale of
// the environment.
#include <langinfo.h>
#include <locale.h>

#include "number_entry.h"

char SystemDecimalSeparator() {
    const locale_t environment = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (environment == locale_t{}) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, environment);
    const char separator =
        (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : '.';
    freelocale(environment);
    return separator;
}
