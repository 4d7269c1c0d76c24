#pragma once

// The i'rab of one Quran word: its part-of-speech tag and morphological
// feature text (the words table's pos_tag and features) turned into short
// display labels (German part of speech, Turkish terms of Arabic grammar)
// and a one-line summary. Pure: no state, no database, never fails; marks
// it does not know are ignored.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <optional>

namespace kalimor {

struct IrabInfo {
    // Part of speech, then tense, verb form, case, voice, person-gender-number
    // and the article label, each only when present; may be empty.
    QStringList labels;
    // The part of speech in lower case and the first tense or case label,
    // joined by " · "; may be empty.
    QString summary;

    bool operator==(const IrabInfo&) const = default;
};

// A missing tag adds no part-of-speech label; a missing feature text counts
// as empty. Callers pass a word's two fields unchanged.
IrabInfo parseIrab(const std::optional<QString>& posTag, const std::optional<QString>& features);

// `Irab.parse(posTag, features)` for the word views. Stateless, so QML
// creates it itself.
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
