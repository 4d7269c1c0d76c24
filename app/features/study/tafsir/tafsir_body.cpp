/*
 * Turns a stored tafsir text, or its structured blocks, into what the view draws. _body chooses
 * the form: non-empty blocks go through _structBody, otherwise _segments groups the text's lines
 * by script, and only a text with both scripts becomes pieces. Pieces carry their own line breaks,
 * so joining them gives the whole text.
 */
#include "app/features/study/tafsir/tafsir_body.h"

#include <QJsonValue>
#include <QStringView>

#include "app/core/arabic_script.h"

namespace kalimor {

QString tafsirBodyKindName(TafsirBodyKind kind)
{
    switch (kind) {
    case TafsirBodyKind::structured:
        return QStringLiteral("struct");
    case TafsirBodyKind::mixed:
        return QStringLiteral("mixed");
    case TafsirBodyKind::plain:
        break;
    }
    return QStringLiteral("plain");
}

QList<TafsirSegment> _segments(const QString& text)
{
    QList<TafsirSegment> out;
    for (const QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        // A blank line is dropped without ending the run: two Latin lines with an empty one
        // between them become one segment, "a\nb".
        if (line.isEmpty())
            continue;
        const QString lineText = line.toString();
        const bool arabic = isArabicText(lineText);
        if (!out.isEmpty() && out.back().arabic == arabic) {
            out.back().text += QLatin1Char('\n') + lineText;
            continue;
        }
        out.append({arabic, lineText});
    }
    return out;
}

namespace {

// A block's "x" as text: strings as they are, numbers and flags written out,
// anything else (missing, null, lists, objects) empty.
QString blockText(const QJsonValue& x)
{
    if (x.isString())
        return x.toString();
    if (x.isDouble() || x.isBool())
        return x.toVariant().toString();
    return {};
}

} // namespace

QList<TafsirPiece> _structBody(const QList<QJsonObject>& blocks)
{
    QList<TafsirPiece> out;
    for (const QJsonObject& block : blocks) {
        const QString x = blockText(block.value(QLatin1String("x"))).trimmed();
        if (x.isEmpty())
            continue;
        // A missing or non-string kind ends up as "lat", as does an unknown one, so a block with
        // text is shown whatever its kind.
        const QJsonValue t = block.value(QLatin1String("t"));
        const QString kind = t.isString() ? t.toString() : QString();
        if (kind == QLatin1String("h"))
            out.append({QLatin1Char('\n') + x + QLatin1Char('\n'), QStringLiteral("h")});
        else if (kind == QLatin1String("ar") || kind == QLatin1String("ref"))
            out.append({x + QLatin1Char('\n'), kind});
        else
            out.append({x + QLatin1Char('\n'), QStringLiteral("lat")});
    }
    return out;
}

TafsirBody _body(const QString& tafsirText, const std::optional<QList<QJsonObject>>& blocks)
{
    // An empty block list counts as no blocks, so the plain text is shown instead of an empty
    // body.
    if (blocks && !blocks->isEmpty())
        return {TafsirBodyKind::structured, _structBody(*blocks), {}};
    const QList<TafsirSegment> segments = _segments(tafsirText);
    bool anyArabic = false;
    bool anyLatin = false;
    for (const TafsirSegment& s : segments)
        (s.arabic ? anyArabic : anyLatin) = true;
    if (anyArabic && anyLatin) {
        TafsirBody body{TafsirBodyKind::mixed, {}, {}};
        body.pieces.reserve(segments.size());
        for (const TafsirSegment& s : segments)
            body.pieces.append({s.text + QLatin1Char('\n'), s.arabic ? QStringLiteral("ar") : QStringLiteral("lat")});
        return body;
    }
    // An empty text has no segments and also ends here. The stored string itself is returned, so
    // its blank lines and indentation, which _segments removes, stay.
    return {TafsirBodyKind::plain, {}, tafsirText};
}

} // namespace kalimor
