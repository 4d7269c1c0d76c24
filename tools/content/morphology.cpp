#include "tools/content/morphology.h"

#include <QStringList>

namespace kalimor::content {

namespace {

char16_t arabicFor(char16_t c)
{
    switch (c) {
    case u'\'': return 0x0621; // hamza
    case u'>': return 0x0623;  // alef with hamza above
    case u'&': return 0x0624;  // waw with hamza
    case u'<': return 0x0625;  // alef with hamza below
    case u'}': return 0x0626;  // ya with hamza
    case u'A': return 0x0627;
    case u'b': return 0x0628;
    case u'p': return 0x0629;  // ta marbuta
    case u't': return 0x062A;
    case u'v': return 0x062B;
    case u'j': return 0x062C;
    case u'H': return 0x062D;
    case u'x': return 0x062E;
    case u'd': return 0x062F;
    case u'*': return 0x0630;
    case u'r': return 0x0631;
    case u'z': return 0x0632;
    case u's': return 0x0633;
    case u'$': return 0x0634;
    case u'S': return 0x0635;
    case u'D': return 0x0636;
    case u'T': return 0x0637;
    case u'Z': return 0x0638;
    case u'E': return 0x0639;
    case u'g': return 0x063A;
    case u'_': return 0x0640;  // tatweel
    case u'f': return 0x0641;
    case u'q': return 0x0642;
    case u'k': return 0x0643;
    case u'l': return 0x0644;
    case u'm': return 0x0645;
    case u'n': return 0x0646;
    case u'h': return 0x0647;
    case u'w': return 0x0648;
    case u'Y': return 0x0649;  // alef maqsura
    case u'y': return 0x064A;
    case u'F': return 0x064B;  // fathatan
    case u'N': return 0x064C;  // dammatan
    case u'K': return 0x064D;  // kasratan
    case u'a': return 0x064E;
    case u'u': return 0x064F;
    case u'i': return 0x0650;
    case u'~': return 0x0651;  // shadda
    case u'o': return 0x0652;  // sukun
    case u'^': return 0x0653;  // maddah above
    case u'#': return 0x0654;  // hamza above
    case u'`': return 0x0670;  // superscript alef
    case u'{': return 0x0671;  // alef wasla
    case u'|': return 0x0622;  // alef with madda
    case u':': return 0x06DC;  // small high seen
    case u'@': return 0x06DF;  // small high rounded zero
    case u'"': return 0x06E0;  // small high upright rectangular zero
    case u'[': return 0x06E2;  // small high meem
    case u';': return 0x06E3;  // small low seen
    case u',': return 0x06E5;  // small waw
    case u'.': return 0x06E6;  // small ya
    case u'!': return 0x06E8;  // small high noon
    case u'-': return 0x06EA;  // empty centre low stop
    case u'+': return 0x06EB;  // empty centre high stop
    case u'%': return 0x06EC;  // rounded high stop with filled centre
    case u']': return 0x06ED;  // small low meem
    default: return 0;
    }
}

std::optional<QString> valueAfter(const QString& token, QLatin1String prefix)
{
    if (!token.startsWith(prefix))
        return std::nullopt;
    return token.mid(prefix.size());
}

} // namespace

QString buckwalterToArabic(QStringView buckwalter)
{
    QString out;
    out.reserve(buckwalter.size());
    for (const QChar ch : buckwalter) {
        if (const char16_t a = arabicFor(ch.unicode()))
            out.append(QChar(a));
    }
    return out;
}

QString buckwalterRootToArabic(QStringView rootBw)
{
    QString out = buckwalterToArabic(rootBw);
    out.replace(QChar(0x0627), QChar(0x0623)); // every alef of a root is its hamza
    return out;
}

MorphWord parseMorphologyLine(const QString& line)
{
    MorphWord word;
    const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == QLatin1String("Al+"))
            word.article = true;
        if (!word.posTag) {
            if (auto v = valueAfter(token, QLatin1String("POS:")))
                word.posTag = *v;
        }
        if (!word.lemmaBw) {
            if (auto v = valueAfter(token, QLatin1String("LEM:"))) {
                QString lemma = *v;
                while (!lemma.isEmpty() && lemma.back().isDigit())
                    lemma.chop(1);
                if (!lemma.isEmpty())
                    word.lemmaBw = lemma;
            }
        }
        if (!word.rootBw) {
            if (auto v = valueAfter(token, QLatin1String("ROOT:")); v && !v->isEmpty())
                word.rootBw = *v;
        }
    }
    word.features = tokens.join(QLatin1Char('|'));
    return word;
}

QString withoutArticleShadda(const QString& lemmaBw)
{
    // The sun letters, which the article's lam assimilates: t v d * r z s $ S D T Z l n.
    static const QString sunLetters = QStringLiteral("tvd*rzs$SDTZln");
    if (lemmaBw.size() >= 2 && sunLetters.contains(lemmaBw[0]) && lemmaBw[1] == QLatin1Char('~'))
        return lemmaBw.left(1) + lemmaBw.mid(2);
    return lemmaBw;
}

} // namespace kalimor::content
