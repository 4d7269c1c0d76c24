#include "app/ui/style.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickStyle>

#include "app/theme/theme_data.h"

namespace kalimor {

const char* kalimorStyleName()
{
    return "KalimorStyle";
}

void useKalimorStyle()
{
    // The Controls module reads the style once per process; a second start
    // of the root in the same process (the journey tests) keeps it.
    if (QQuickStyle::name() != QString::fromLatin1(kalimorStyleName()))
        QQuickStyle::setStyle(QString::fromLatin1(kalimorStyleName()));
    // Controls of a style without a theme of its own take the application
    // font; plain Text items take it too. Only the family changes: the
    // platform's size stays.
    QFont font = QGuiApplication::font();
    font.setFamilies({kLatinFontFamily});
    QGuiApplication::setFont(font);
}

} // namespace kalimor
