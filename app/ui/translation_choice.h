#pragma once

// The translation menus of the settings dialog, the library tree and the
// context panel: which translations they list, and how ticking one changes
// the selection. Each menu passes the list whose order it keeps.

#include <QString>
#include <QStringList>

#include <vector>

#include "app/data/models.h"

namespace kalimor {

// Every translation except the Turkish ones, in the repository's order. The
// Turkish ones belong to the first-run flow and are not offered in the menus.
std::vector<TranslationInfo> listedTranslations(const std::vector<TranslationInfo>& all);

// The selection after the box of `key` became ticked or cleared: a ticked key
// is added, a cleared one removed unless it is the last. The result follows
// the order of `order`; keys not among them come first, in their old order.
// Given the listed translations, a selected Turkish key moves to the front;
// given every translation, it keeps its place among the others.
QStringList toggledTranslations(const QStringList& selected, const QString& key, bool ticked,
                                const std::vector<TranslationInfo>& order);

} // namespace kalimor
