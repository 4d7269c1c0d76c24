#pragma once

// How a tafsir entry's text is shown: structured blocks as styled pieces, a
// plain text of Arabic and Latin lines as one mixed paragraph of styled
// pieces, anything else as the text exactly as stored. Pure functions, no
// state; the view only lays out what they give.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace kalimor {

// A run of consecutive plain-text lines of one kind.
struct TafsirSegment {
    bool arabic = false;
    QString text;
    bool operator==(const TafsirSegment&) const = default;
};

// A styled piece of a shown body. Styles: "h" heading, "ar" Arabic, "ref"
// reference, "lat" Latin.
struct TafsirPiece {
    QString text;
    QString style;
    bool operator==(const TafsirPiece&) const = default;
};

enum class TafsirBodyKind { structured, mixed, plain };
// "struct", "mixed", "plain".
QString tafsirBodyKindName(TafsirBodyKind kind);

struct TafsirBody {
    TafsirBodyKind kind = TafsirBodyKind::plain;
    // The whole text is the pieces' texts concatenated (struct and mixed).
    QList<TafsirPiece> pieces;
    // The text as stored (plain only).
    QString plainText;
    bool operator==(const TafsirBody&) const = default;
};

// The lines of `text`, trimmed, the empty ones dropped, merged with "\n" into
// runs of one kind (Arabic by `isArabicText`); consecutive segments always
// differ in kind.
QList<TafsirSegment> _segments(const QString& text);

// The blocks ("t" the kind, "x" the text) as pieces: a heading "\n" + x +
// "\n", any other x + "\n"; blocks whose trimmed x is empty are skipped.
QList<TafsirPiece> _structBody(const QList<QJsonObject>& blocks);

// Blocks present and not empty: struct; else a text of both kinds of
// segment: mixed, each segment's text + "\n"; else plain.
TafsirBody _body(const QString& tafsirText, const std::optional<QList<QJsonObject>>& blocks);

} // namespace kalimor
