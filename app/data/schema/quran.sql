-- quran.db: the Quran text and everything read verse by verse.
--   surahs             one row per surah (1..114): names, verse count, place of revelation
--   ayahs              the Arabic text of every verse
--   words              every word of every verse, with script variants, root, lemma,
--                      grammatical tags and glosses; ordered by (surah, ayah, pos)
--   translations       the available translations (key, language, name, translator)
--   ayah_translations  the text of every verse in every translation
--   page_starts        the verse that begins each page of the printed layout (idx from 1)
--   juz_starts         the verse that begins each of the thirty juz (idx from 1)
--   root_counts        the words' distinct roots and how many words have each
--   word_forms         the word index: normalised word or lemma -> root, lemma, glosses
--   word_loose_forms   the same index under the search tokenizer's loose keys
--   word_glosses       the words' German glosses and transliterations, narrow
--   word_gloss_fts     trigram index of word_glosses (the gloss search)
--   ayah_fts           full-text index of the Arabic verse text (filled by trigger)
--   trans_fts          full-text index of the translations (filled by trigger)
-- The database is read-only at run time; the triggers fill the full-text tables
-- and the gloss tables while the content is built, and word_tables.cpp fills
-- root_counts, word_forms and word_loose_forms from the words once they are
-- all written.

CREATE TABLE surahs (
    id            INTEGER PRIMARY KEY CHECK (id BETWEEN 1 AND 114),
    name_ar       TEXT NOT NULL,
    name_translit TEXT NOT NULL,
    name_de       TEXT NOT NULL,
    name_tr       TEXT,
    name_en       TEXT NOT NULL,
    ayah_count    INTEGER NOT NULL CHECK (ayah_count > 0),
    revelation    TEXT NOT NULL
);

CREATE TABLE ayahs (
    surah   INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah    INTEGER NOT NULL CHECK (ayah >= 1),
    text_ar TEXT NOT NULL,
    PRIMARY KEY (surah, ayah)
);

CREATE TABLE words (
    surah        INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah         INTEGER NOT NULL CHECK (ayah >= 1),
    pos          INTEGER NOT NULL CHECK (pos >= 1),
    text_ar      TEXT NOT NULL,
    text_indopak TEXT,
    root_ar      TEXT,
    root_bw      TEXT,
    lemma_ar     TEXT,
    pos_tag      TEXT,
    features     TEXT,
    gloss_de     TEXT,
    gloss_en     TEXT,
    translit     TEXT,
    PRIMARY KEY (surah, ayah, pos)
);
-- Root studies and root counts read words by root in Quran order.
CREATE INDEX idx_words_root ON words (root_bw, surah, ayah, pos);

-- The root search matches these few rows instead of every word. One row per
-- spelling pair, root_ar NULL where the words have none. root_norm is root_ar
-- as normalizeArabic makes it (hamza forms as plain alef), to match a root
-- typed without its hamza.
CREATE TABLE root_counts (
    root_bw   TEXT NOT NULL,
    root_ar   TEXT,
    root_norm TEXT,
    n         INTEGER NOT NULL CHECK (n > 0)
);

-- The first word of a form in Quran order, or the first with a German gloss
-- when that one has none; root_ar falls back to root_bw.
CREATE TABLE word_forms (
    form     TEXT PRIMARY KEY,
    root_bw  TEXT NOT NULL,
    root_ar  TEXT NOT NULL,
    lemma_ar TEXT,
    gloss_de TEXT,
    gloss_en TEXT
) WITHOUT ROWID;

-- word_forms under the loose keys of each word and lemma (one per spelling of
-- an Uthmani word), so that a word typed in today's spelling finds the stored
-- one: ٱلْقِيَٰمَةِ stands under القيمه and القيامه. A key space of its own,
-- so that the normalised keys answer exactly as before.
CREATE TABLE word_loose_forms (
    form     TEXT PRIMARY KEY,
    root_bw  TEXT NOT NULL,
    root_ar  TEXT NOT NULL,
    lemma_ar TEXT,
    gloss_de TEXT,
    gloss_en TEXT
) WITHOUT ROWID;

-- The gloss search looks for a substring (LIKE '%text%') of the German gloss
-- or the transliteration. A trigram index answers such a LIKE from the index,
-- and SQLite still checks each row it returns against the LIKE itself, so the
-- hits are those of a scan. id runs in the order of the words' rows, the order
-- in which a scan of words met them; the word itself is found by its key, so
-- that the two tables need not share rowids (VACUUM may renumber those of
-- words). Text without three characters in a row between the wildcards gives
-- the trigrams nothing to look up: that search scans this narrow table. The
-- triggers below keep both in step with every write of words, the builder's
-- and the test fixtures' alike.
CREATE TABLE word_glosses (
    id       INTEGER PRIMARY KEY,
    surah    INTEGER NOT NULL,
    ayah     INTEGER NOT NULL,
    pos      INTEGER NOT NULL,
    gloss_de TEXT,
    translit TEXT
);

CREATE VIRTUAL TABLE word_gloss_fts USING fts5 (
    gloss_de,
    translit,
    content = 'word_glosses',
    content_rowid = 'id',
    tokenize = 'trigram'
);

CREATE TRIGGER words_fill_glosses AFTER INSERT ON words BEGIN
    INSERT INTO word_glosses (surah, ayah, pos, gloss_de, translit)
    VALUES (new.surah, new.ayah, new.pos, new.gloss_de, new.translit);
END;

CREATE TRIGGER words_update_glosses AFTER UPDATE OF surah, ayah, pos, gloss_de, translit ON words BEGIN
    UPDATE word_glosses SET surah = new.surah, ayah = new.ayah, pos = new.pos, gloss_de = new.gloss_de,
        translit = new.translit
    WHERE surah = old.surah AND ayah = old.ayah AND pos = old.pos;
END;

CREATE TRIGGER words_delete_glosses AFTER DELETE ON words BEGIN
    DELETE FROM word_glosses WHERE surah = old.surah AND ayah = old.ayah AND pos = old.pos;
END;

CREATE TRIGGER word_glosses_fill_fts AFTER INSERT ON word_glosses BEGIN
    INSERT INTO word_gloss_fts (rowid, gloss_de, translit) VALUES (new.id, new.gloss_de, new.translit);
END;

CREATE TRIGGER word_glosses_update_fts AFTER UPDATE ON word_glosses BEGIN
    INSERT INTO word_gloss_fts (word_gloss_fts, rowid, gloss_de, translit)
    VALUES ('delete', old.id, old.gloss_de, old.translit);
    INSERT INTO word_gloss_fts (rowid, gloss_de, translit) VALUES (new.id, new.gloss_de, new.translit);
END;

CREATE TRIGGER word_glosses_delete_fts AFTER DELETE ON word_glosses BEGIN
    INSERT INTO word_gloss_fts (word_gloss_fts, rowid, gloss_de, translit)
    VALUES ('delete', old.id, old.gloss_de, old.translit);
END;

CREATE TABLE translations (
    key        TEXT PRIMARY KEY,
    lang       TEXT NOT NULL,
    name       TEXT NOT NULL,
    translator TEXT NOT NULL,
    sort       INTEGER NOT NULL
);

CREATE TABLE ayah_translations (
    trans_key TEXT NOT NULL REFERENCES translations (key),
    surah     INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah      INTEGER NOT NULL CHECK (ayah >= 1),
    text      TEXT NOT NULL,
    PRIMARY KEY (trans_key, surah, ayah)
);

CREATE TABLE page_starts (
    idx   INTEGER PRIMARY KEY CHECK (idx >= 1),
    surah INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah  INTEGER NOT NULL CHECK (ayah >= 1)
);

CREATE TABLE juz_starts (
    idx   INTEGER PRIMARY KEY CHECK (idx BETWEEN 1 AND 30),
    surah INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah  INTEGER NOT NULL CHECK (ayah >= 1)
);

-- Column 0 is the searched text; the other columns only identify the verse.
CREATE VIRTUAL TABLE ayah_fts USING fts5 (
    text,
    surah UNINDEXED,
    ayah UNINDEXED,
    tokenize = 'kalimor_arabic'
);

-- The translations fold as the verse text does: accents off, ß as ss (the
-- German translation writes daß, readers type dass), and the translations in
-- Arabic script without their vowels.
CREATE VIRTUAL TABLE trans_fts USING fts5 (
    text,
    trans_key UNINDEXED,
    surah UNINDEXED,
    ayah UNINDEXED,
    tokenize = 'kalimor_arabic'
);

CREATE TRIGGER ayahs_fill_fts AFTER INSERT ON ayahs BEGIN
    INSERT INTO ayah_fts (text, surah, ayah) VALUES (new.text_ar, new.surah, new.ayah);
END;

CREATE TRIGGER ayah_translations_fill_fts AFTER INSERT ON ayah_translations BEGIN
    INSERT INTO trans_fts (text, trans_key, surah, ayah) VALUES (new.text, new.trans_key, new.surah, new.ayah);
END;
