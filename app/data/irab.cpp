#include "app/data/irab.h"

#include <QHash>
#include <QRegularExpression>

namespace kalimor {
namespace {

// Looked up by the exact tag, case-sensitive.
const QHash<QString, QString>& partOfSpeechLabels()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("N"), QStringLiteral("Nomen")},
        {QStringLiteral("PN"), QStringLiteral("Eigenname")},
        {QStringLiteral("V"), QStringLiteral("Verb")},
        {QStringLiteral("ADJ"), QStringLiteral("Adjektiv")},
        {QStringLiteral("P"), QStringLiteral("Präposition")},
        {QStringLiteral("PRON"), QStringLiteral("Pronomen")},
        {QStringLiteral("DEM"), QStringLiteral("Demonstrativpronomen")},
        {QStringLiteral("REL"), QStringLiteral("Relativpronomen")},
        {QStringLiteral("CONJ"), QStringLiteral("Konjunktion")},
        {QStringLiteral("SUB"), QStringLiteral("Subjunktion")},
        {QStringLiteral("NEG"), QStringLiteral("Negationspartikel")},
        {QStringLiteral("INTG"), QStringLiteral("Fragepartikel")},
        {QStringLiteral("VOC"), QStringLiteral("Vokativpartikel")},
        {QStringLiteral("EMPH"), QStringLiteral("Emphasepartikel")},
        {QStringLiteral("COND"), QStringLiteral("Konditionalpartikel")},
        {QStringLiteral("ACC"), QStringLiteral("Akkusativpartikel")},
        {QStringLiteral("RES"), QStringLiteral("Restriktionspartikel")},
        {QStringLiteral("T"), QStringLiteral("Zeitadverb")},
        {QStringLiteral("LOC"), QStringLiteral("Ortsadverb")},
        {QStringLiteral("IMPN"), QStringLiteral("Imperativnomen")},
        {QStringLiteral("INL"), QStringLiteral("Initialbuchstaben")},
        {QStringLiteral("DET"), QStringLiteral("Artikel")},
        {QStringLiteral("PREV"), QStringLiteral("Präventivpartikel")},
        {QStringLiteral("INT"), QStringLiteral("Bekräftigung")},
        {QStringLiteral("FUT"), QStringLiteral("Futurpartikel")},
        {QStringLiteral("CERT"), QStringLiteral("Gewissheit")},
    };
    return table;
}

// The annotation's word boundary is the ASCII one (a letter, digit or
// underscore against anything else). QRegularExpression's \b is ASCII only
// until someone adds UseUnicodePropertiesOption, and then "é" or "ş" would
// count as word characters; explicit look-arounds keep the boundary ASCII
// whatever the options.
QRegularExpression wholeWord(QLatin1StringView word)
{
    return QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])").arg(word));
}

const QRegularExpression& verbFormPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\((I{1,3}|IV|VI{0,3}|IX|X|XI|XII)\))"));
    return re;
}

const QRegularExpression& nominativePattern()
{
    static const QRegularExpression re = wholeWord(QLatin1StringView("NOM"));
    return re;
}

const QRegularExpression& accusativePattern()
{
    static const QRegularExpression re = wholeWord(QLatin1StringView("ACC"));
    return re;
}

const QRegularExpression& genitivePattern()
{
    static const QRegularExpression re = wholeWord(QLatin1StringView("GEN"));
    return re;
}

// The number letter is itself a word character, so the boundary after it
// means that no word character follows.
const QRegularExpression& personGenderNumberPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\|([123]?)(M|F)?(S|D|P)(?![A-Za-z0-9_]))"));
    return re;
}

QString personGenderNumberLabel(const QRegularExpressionMatch& match)
{
    QStringList parts;
    const QString person = match.captured(1);
    if (!person.isEmpty())
        parts << person + QStringLiteral(". şahıs");
    const QString gender = match.captured(2);
    if (gender == u"M")
        parts << QStringLiteral("eril");
    else if (gender == u"F")
        parts << QStringLiteral("dişil");
    const QString number = match.captured(3);
    if (number == u"S")
        parts << QStringLiteral("tekil");
    else if (number == u"D")
        parts << QStringLiteral("ikil");
    else
        parts << QStringLiteral("çoğul");
    return parts.join(u' ');
}

} // namespace

IrabInfo parseIrab(const std::optional<QString>& posTag, const std::optional<QString>& features)
{
    const QString text = features.value_or(QString());
    IrabInfo info;

    std::optional<QString> partOfSpeech;
    if (posTag)
        partOfSpeech = partOfSpeechLabels().value(*posTag, *posTag);
    if (partOfSpeech)
        info.labels << *partOfSpeech;

    // Each mark is tested on its own: a text can carry a tense and a case.
    if (text.contains(u"PERF"))
        info.labels << QStringLiteral("mâzî");
    if (text.contains(u"IMPF"))
        info.labels << QStringLiteral("muzârî");
    if (text.contains(u"IMPV"))
        info.labels << QStringLiteral("emir");
    if (const auto form = verbFormPattern().match(text); form.hasMatch() && form.captured(1) != u"I")
        info.labels << QStringLiteral("bâb ") + form.captured(1);
    if (nominativePattern().match(text).hasMatch())
        info.labels << QStringLiteral("merfû");
    if (accusativePattern().match(text).hasMatch())
        info.labels << QStringLiteral("mansûb");
    if (genitivePattern().match(text).hasMatch())
        info.labels << QStringLiteral("mecrûr");
    if (text.contains(u"PASS"))
        info.labels << QStringLiteral("meçhûl");
    if (const auto pgn = personGenderNumberPattern().match(text); pgn.hasMatch())
        info.labels << personGenderNumberLabel(pgn);
    if (text.contains(u"Al+"))
        info.labels << QStringLiteral("harf-i ta'rifli");

    // Only tense and case may join the part of speech; voice, form and person
    // stay out so the summary fits one line.
    QStringList summary;
    if (partOfSpeech)
        summary << partOfSpeech->toLower();
    static const QStringList leads{QStringLiteral("mâzî"), QStringLiteral("muzârî"),
        QStringLiteral("emir"), QStringLiteral("merfû"), QStringLiteral("mansûb"),
        QStringLiteral("mecrûr")};
    for (const QString& lead : leads) {
        if (info.labels.contains(lead)) {
            summary << lead;
            break;
        }
    }
    info.summary = summary.join(QStringLiteral(" · "));
    return info;
}

} // namespace kalimor
