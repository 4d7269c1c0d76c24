/*
 * Maps marking kinds and colours to their stored names and back by scanning two small tables,
 * which serve both directions so that a written name reads back as the same value.
 */
#include "app/core/marking.h"

#include <array>
#include <utility>

namespace kalimor {

namespace {

// A new kind needs a row here and a larger array size.
constexpr std::array<std::pair<MarkingKind, const char*>, 5> kKinds = {{
    {MarkingKind::highlight, "highlight"},
    {MarkingKind::underline, "underline"},
    {MarkingKind::strikethrough, "strikethrough"},
    {MarkingKind::note, "note"},
    {MarkingKind::eraser, "eraser"},
}};

constexpr std::array<std::pair<MarkingColor, const char*>, 4> kColors = {{
    {MarkingColor::gold, "gold"},
    {MarkingColor::emerald, "emerald"},
    {MarkingColor::blue, "blue"},
    {MarkingColor::rose, "rose"},
}};

} // namespace

QString markingKindName(MarkingKind kind)
{
    for (const auto& [k, name] : kKinds) {
        if (k == kind)
            return QString::fromLatin1(name);
    }
    // Only a value without a row gets here; the result is a null string.
    return QString();
}

// The comparison is exact and case-sensitive, so "Highlight" gives nothing.
std::optional<MarkingKind> markingKindFromName(QStringView name)
{
    for (const auto& [k, n] : kKinds) {
        if (name == QLatin1String(n))
            return k;
    }
    return std::nullopt;
}

QString markingColorName(MarkingColor color)
{
    for (const auto& [c, name] : kColors) {
        if (c == color)
            return QString::fromLatin1(name);
    }
    // The same fallback as in markingColorFromName, so both directions agree on gold.
    return QStringLiteral("gold");
}

MarkingColor markingColorFromName(QStringView name)
{
    for (const auto& [c, n] : kColors) {
        if (name == QLatin1String(n))
            return c;
    }
    return MarkingColor::gold;
}

bool isLineMarking(MarkingKind kind)
{
    return kind == MarkingKind::underline || kind == MarkingKind::strikethrough;
}

} // namespace kalimor
