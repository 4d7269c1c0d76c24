#pragma once

// `Irab.parse(posTag, features)` for the word views: the i'rab parser of the
// data layer, handed to QML.

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration>

#include "app/data/irab.h"

namespace kalimor {

// Stateless, so QML creates it itself.
class Irab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // null or undefined stand for a missing value; anything else is read as
    // text. Returns { labels: [string], summary: string }.
    Q_INVOKABLE QVariantMap parse(const QVariant& posTag, const QVariant& features) const;
};

} // namespace kalimor
