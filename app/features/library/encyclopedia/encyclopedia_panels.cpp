/*
 * Finds facts by German keywords in their labels and shapes them into the chips, cards and family
 * rows shown around an article. Two lookups carry the work: one returns a single fact, with the
 * order of the keywords deciding, and feeds the chips and cards; the other returns all matching
 * facts in their own order and feeds the family rows. Both compare through the same label test.
 * The only shared data is a constant table, so the functions can be called in any order.
 */
#include "app/features/library/encyclopedia/encyclopedia_panels.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include "app/l10n/strings.h"

namespace kalimor {

namespace {

// Both sides are lower-cased on each call, so callers may write keywords in normal spelling. An
// empty keyword would match every label.
bool labelHas(const EncyclopediaFact& fact, const QString& keyword)
{
    return fact.label.toLower().contains(keyword.toLower());
}

// The first grapheme cluster of `text`, or none for an empty text.
std::optional<QString> firstGrapheme(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // The fallback to the whole text covers a finder that reports no boundary (-1), so a non-empty
    // text never gives an empty letter.
    return text.left(end > 0 ? end : text.size());
}

struct StatGroup {
    const char* icon;
    QStringList keywords;
};

// Group order is both the order of the cards and their priority: there are six groups for at most
// five cards, so the last one shows only when an earlier group gave none. Within a group the
// keywords are ranked too. With the labels "Geburtsort" and "Sterbeort", the first group takes
// "Geburtsort" through "Geburt"; the second finds the same label again and gives no card.
const QList<StatGroup>& statGroups()
{
    static const QList<StatGroup> groups = {
        {"calendar_month", {QStringLiteral("Lebenszeit"), QStringLiteral("Geburt"), QStringLiteral("Sterbe")}},
        {"location_on", {QStringLiteral("Geburtsort"), QStringLiteral("Ort")}},
        {"military_tech", {QStringLiteral("Gehört"), QStringLiteral("Rolle"), QStringLiteral("Titel")}},
        {"groups", {QStringLiteral("Stamm")}},
        {"bolt", {QStringLiteral("Ereignis")}},
        {"badge", {QStringLiteral("Beiname"), QStringLiteral("Richtiger Name")}},
    };
    return groups;
}

} // namespace

std::optional<EncyclopediaFact> findFact(const QList<EncyclopediaFact>& facts, const QStringList& keywords)
{
    // Keywords form the outer loop, so the whole fact list is tried for one keyword before the
    // next gets a turn. Swapping the loops would let fact order decide.
    for (const QString& keyword : keywords) {
        for (const EncyclopediaFact& fact : facts) {
            if (labelHas(fact, keyword))
                return fact;
        }
    }
    return std::nullopt;
}

QList<EncyclopediaFact> factsMatching(const QList<EncyclopediaFact>& facts, const QStringList& keywords)
{
    QList<EncyclopediaFact> matching;
    for (const EncyclopediaFact& fact : facts) {
        for (const QString& keyword : keywords) {
            if (labelHas(fact, keyword)) {
                matching.append(fact);
                // Stops at the first hit, so a fact whose label holds two of the keywords is added
                // once.
                break;
            }
        }
    }
    return matching;
}

std::optional<QString> encyclopediaArabicTitle(const Book& book)
{
    const QString title = book.titleAr.value_or(QString()).trimmed();
    return title.isEmpty() ? std::nullopt : std::optional<QString>(title);
}

QString emblemLetter(const Book& book)
{
    // The dereference needs no check: a title returned here is never empty, so it has a first
    // grapheme.
    if (const auto arabic = encyclopediaArabicTitle(book))
        return *firstGrapheme(*arabic);
    if (const auto latin = firstGrapheme(book.title.trimmed()))
        return *latin;
    return QStringLiteral("·");
}

QString heroAuthorLine(const Book& book)
{
    if (!book.authorDates || book.authorDates->trimmed().isEmpty())
        return {};
    return book.author + QStringLiteral(" · ") + *book.authorDates;
}

QString factToneName(FactTone tone)
{
    return tone == FactTone::gold ? QStringLiteral("gold") : QStringLiteral("accent");
}

// Chips and cards are chosen independently, so a fact such as "Rolle" can appear both as a chip
// and on a card.
QList<HeroChip> heroChips(const QList<EncyclopediaFact>& facts)
{
    QList<HeroChip> chips;
    if (const auto honorific = findFact(facts, {QStringLiteral("Ehrenname"), QStringLiteral("Beiname")}))
        chips.append({FactTone::gold, *honorific});
    if (const auto role = findFact(facts, {QStringLiteral("Gehört"), QStringLiteral("Rolle"), QStringLiteral("Titel")}))
        chips.append({FactTone::accent, *role});
    return chips;
}

QList<StatCard> statCards(const QList<EncyclopediaFact>& facts)
{
    QList<StatCard> cards;
    QSet<QString> shownLabels;
    for (const StatGroup& group : statGroups()) {
        if (cards.size() >= kMaxStatCards)
            break;
        const std::optional<EncyclopediaFact> fact = findFact(facts, group.keywords);
        // A fact already on a card is not shown twice, and the group does not
        // look further for another one.
        if (!fact || shownLabels.contains(fact->label))
            continue;
        // Facts count as the same by label alone; a second fact with an equal label but another
        // value gets no card either.
        shownLabels.insert(fact->label);
        cards.append({QString::fromLatin1(group.icon), *fact});
    }
    return cards;
}

QString statCardValue(const EncyclopediaFact& fact)
{
    return fact.valueDe.trimmed().isEmpty() ? fact.valueAr : fact.valueDe;
}

QString statCardArabicLine(const EncyclopediaFact& fact)
{
    const bool both = !fact.valueDe.trimmed().isEmpty() && !fact.valueAr.trimmed().isEmpty();
    return both ? fact.valueAr : QString();
}

QString familyPieceKindName(FamilyPieceKind kind)
{
    switch (kind) {
    case FamilyPieceKind::generation: return QStringLiteral("generation");
    case FamilyPieceKind::connector: return QStringLiteral("connector");
    case FamilyPieceKind::subject: return QStringLiteral("subject");
    case FamilyPieceKind::gap: return QStringLiteral("gap");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return QStringLiteral("subject");
}

QList<FamilyPiece> familyPieces(const QList<EncyclopediaFact>& facts)
{
    const auto parents = factsMatching(facts, {QStringLiteral("Vater"), QStringLiteral("Mutter")});
    const auto marriage =
        factsMatching(facts, {QStringLiteral("Ehefrau"), QStringLiteral("Ehemann"), QStringLiteral("Gattin")});
    const auto children =
        factsMatching(facts, {QStringLiteral("Sohn"), QStringLiteral("Tochter"), QStringLiteral("Kind")});
    const auto grandchildren = factsMatching(facts, {QStringLiteral("Enkel")});
    // Without this return the subject would stand alone as a family of one piece.
    if (parents.isEmpty() && marriage.isEmpty() && children.isEmpty() && grandchildren.isEmpty())
        return {};

    // The connector follows the parents but precedes the children and grandchildren, so it always
    // lies between two rows and never at an end. Parents and children without a marriage give five
    // pieces: generation, connector, subject, connector, generation.
    const FamilyPiece connector{FamilyPieceKind::connector, {}, {}};
    QList<FamilyPiece> pieces;
    if (!parents.isEmpty())
        pieces << FamilyPiece{FamilyPieceKind::generation, S::encParents(), parents} << connector;
    pieces << FamilyPiece{FamilyPieceKind::subject, {}, {}};
    if (!marriage.isEmpty())
        pieces << FamilyPiece{FamilyPieceKind::gap, {}, {}}
               << FamilyPiece{FamilyPieceKind::generation, S::encMarriage(), marriage};
    if (!children.isEmpty())
        pieces << connector << FamilyPiece{FamilyPieceKind::generation, S::encChildren(), children};
    if (!grandchildren.isEmpty())
        pieces << connector << FamilyPiece{FamilyPieceKind::generation, S::encGrandchildren(), grandchildren};
    return pieces;
}

QString familyNodeName(const QString& valueDe)
{
    // "Name (Zusatz)" becomes "Name"; a value that starts with "(" gives an empty name.
    const qsizetype paren = valueDe.indexOf(u'(');
    return (paren < 0 ? valueDe : valueDe.left(paren)).trimmed();
}

} // namespace kalimor
