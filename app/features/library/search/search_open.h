#pragma once

// Where a search hit leads: a verse or a word into the Quran reader (the
// verse becomes the context verse, a word also the selected word), a hadith
// into its collection, a section into its book. The openers post the jump
// requests that the readers act on; the search tab stays open behind.

#include "app/data/models.h"
#include "app/data/repo.h"

namespace kalimor {

class QuranProviders;
class WorkspaceProviders;

// Whether a tab was opened: a hit whose verse is out of range, whose hadith
// or book the library lacks, or whose ids do not fit, opens nothing.
bool openSearchHit(const SearchHit& hit, Repo& repo, WorkspaceProviders& workspace);
bool openWordHit(const QuranWord& word, Repo& repo, WorkspaceProviders& workspace, QuranProviders& quran);

} // namespace kalimor
