#pragma once

// The rules of the panels around an encyclopedia article: which fact a list
// of German keywords finds, the hero's emblem letter, chips and author line,
// the cards of the fact strip and the pieces of the family overview. Facts
// are found by plain containment in their lower-cased labels, so "Geburtsort"
// answers to "Geburt" and "Großvater" to "Vater". Pure functions.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/data/models.h"
#include "app/features/library/encyclopedia/encyclopedia_article.h"

namespace kalimor {

// The first fact whose label contains a keyword (case-insensitively), trying
// the keywords in order: an earlier keyword wins over a later one even when
// the later one would match an earlier fact. None when nothing matches.
std::optional<EncyclopediaFact> findFact(const QList<EncyclopediaFact>& facts, const QStringList& keywords);

// Every fact whose label contains at least one of the keywords, in fact order.
QList<EncyclopediaFact> factsMatching(const QList<EncyclopediaFact>& facts, const QStringList& keywords);

// The book's Arabic title, trimmed; none when it is absent or blank.
std::optional<QString> encyclopediaArabicTitle(const Book& book);

// The emblem's letter: the first user-perceived character (a base letter with
// its marks) of the Arabic title, else of the title, else "·".
QString emblemLetter(const Book& book);

// "author · dates"; empty when the book has no dates (then the author is not
// shown either).
QString heroAuthorLine(const Book& book);

// The colour a chip or card is drawn in.
enum class FactTone { gold, accent };
QString factToneName(FactTone tone);

// One chip of the hero: the honorific name in gold, then the role in the accent.
struct HeroChip {
    FactTone tone = FactTone::gold;
    EncyclopediaFact fact;
    bool operator==(const HeroChip&) const = default;
};
QList<HeroChip> heroChips(const QList<EncyclopediaFact>& facts);

// One card of the fact strip: its group's icon (an icon name) and its fact.
struct StatCard {
    QString icon;
    EncyclopediaFact fact;
    bool operator==(const StatCard&) const = default;
};

// The strip's cards: one fact per keyword group (time of life, place, role,
// tribe, event, name), a group whose fact already has a card under the same
// label giving none; at most five cards.
inline constexpr int kMaxStatCards = 5;
QList<StatCard> statCards(const QList<EncyclopediaFact>& facts);

// A card's value: the German value when there is one, else the Arabic one;
// and the Arabic value again below it only when both are there.
QString statCardValue(const EncyclopediaFact& fact);
QString statCardArabicLine(const EncyclopediaFact& fact);

// The family overview from top to bottom: generation rows, the connectors
// between them, the article's subject, and the gap above the marriage row.
enum class FamilyPieceKind { generation, connector, subject, gap };
QString familyPieceKindName(FamilyPieceKind kind);

struct FamilyPiece {
    FamilyPieceKind kind = FamilyPieceKind::subject;
    // A generation row's label ("Eltern", "Ehe", "Kinder", "Enkel") and facts.
    QString label;
    QList<EncyclopediaFact> members;
    bool operator==(const FamilyPiece&) const = default;
};

// Nothing when no fact belongs to any of the four family groups.
QList<FamilyPiece> familyPieces(const QList<EncyclopediaFact>& facts);

// A family node's name: the German value cut before its first "(", trimmed.
QString familyNodeName(const QString& valueDe);

} // namespace kalimor
