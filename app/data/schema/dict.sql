-- dict.db: the dictionaries used by the word lookup.
--   entries        headwords with a gloss; `word_norm` is the headword reduced to
--                  bare Arabic letters (the lookup key); `source` 'wikt-de' is the
--                  German dictionary, 'korvel' the classical Arabic-English lexicon
--   word_articles  optional German word articles; `body` is a JSON object
--                  {"blocks": [{...}, ...]}; looked up by `word_norm` and `lang`

CREATE TABLE entries (
    id        INTEGER PRIMARY KEY,
    word      TEXT NOT NULL,
    word_norm TEXT NOT NULL,
    source    TEXT NOT NULL,
    pos       TEXT,
    gloss     TEXT CHECK (gloss IS NOT NULL OR source NOT IN ('wikt-de', 'korvel'))
);
CREATE INDEX idx_entries_norm ON entries (word_norm);

CREATE TABLE word_articles (
    id        INTEGER PRIMARY KEY,
    word_norm TEXT NOT NULL,
    lang      TEXT NOT NULL,
    title     TEXT,
    subtitle  TEXT,
    body      TEXT NOT NULL
);
CREATE INDEX idx_word_articles_norm ON word_articles (word_norm, lang);
