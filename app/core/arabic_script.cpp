#include "app/core/arabic_script.h"

#include <QStringView>

namespace kalimor {

bool isArabicText(const QString& text)
{
    int arabic = 0;
    int latin = 0;
    // By code point, so that a surrogate pair (never Arabic, never ASCII)
    // counts once and for neither.
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c >= 0x0600 && c <= 0x06FF)
            ++arabic;
        else if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
            ++latin;
    }
    return arabic > latin;
}

} // namespace kalimor
