/*
 * Turns a hadith number into the listed commentary: a new number requests a refresh, which reads
 * the sections from the repo and replaces the whole list.
 */
#include "app/features/library/readers/sharh_panel.h"

#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"

namespace kalimor {

QString SharhParagraph::docKey() const
{
    return docKey::sharhJami(hadithNo, index);
}

QHash<int, QByteArray> SharhParagraphList::roleNames() const
{
    return {{ContentRole, "content"}, {DocKeyRole, "docKey"}};
}

QVariant SharhParagraphList::roleData(const SharhParagraph& paragraph, int role) const
{
    switch (role) {
    case ContentRole:
        return paragraph.content;
    case DocKeyRole:
        return paragraph.docKey();
    default:
        return {};
    }
}

SharhPanelState::SharhPanelState(QObject* parent) : ScreenController(parent), paragraphs_(this) {}

void SharhPanelState::setHadithNo(int hadithNo)
{
    if (hadithNo_ == hadithNo)
        return;
    hadithNo_ = hadithNo;
    // The byline notifies through this signal too; the paragraphs change only in refresh().
    Q_EMIT hadithNoChanged();
    requestRefresh();
}

QString SharhPanelState::title()
{
    return S::sharhWorkTitle();
}

QString SharhPanelState::byline() const
{
    return S::sharhAuthor() + QStringLiteral(" · ") + S::sharhOfHadith(hadithNo_);
}

void SharhPanelState::refresh()
{
    QList<SharhParagraph> next;
    if (hasRepo()) {
        int i = 0;
        // Numbered from 0 in the order returned, so the third section of hadith 5 gets index 2;
        // another order would shift the document keys.
        for (const Section& s : context()->repo().sharhForHadith(hadithNo_))
            next.append({hadithNo_, i++, s.content});
        // Set only after a read, so empty() stays false until then.
        loaded_ = true;
    }
    paragraphs_.setRecords(next);
    Q_EMIT changed();
}

} // namespace kalimor
