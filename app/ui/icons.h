#pragma once

// Icons by name, drawn from the two styles of one icon font: the filled
// "Material Icons" and the outlined "Material Icons Outlined" (npm
// `material-icons`, shipped in assets/fonts). Views ask by the font's own
// identifiers (`Icons.glyph("menu_book")`); only the names in the table
// below are known, so a misspelt name draws nothing instead of a wrong icon.

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQmlIntegration>

#include <span>
#include <string_view>

namespace kalimor {

struct IconEntry {
    std::string_view name;
    char32_t codePoint;
};

class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString filledFamily READ filledFamily CONSTANT)
    Q_PROPERTY(QString outlinedFamily READ outlinedFamily CONSTANT)

public:
    using QObject::QObject;

    static QString filledFamily() { return QStringLiteral("Material Icons"); }
    static QString outlinedFamily() { return QStringLiteral("Material Icons Outlined"); }

    // Every known name with its code point, sorted by name. Both styles
    // place a name at the same code point.
    static std::span<const IconEntry> table();

    // The character for `name`, or an empty string for a name not in the table.
    static QString glyphFor(QStringView name);

    Q_INVOKABLE QString glyph(const QString& name) const { return glyphFor(name); }
    Q_INVOKABLE QString family(bool filled) const { return filled ? filledFamily() : outlinedFamily(); }
};

} // namespace kalimor
