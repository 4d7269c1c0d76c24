-- library.db: the library of books, hadith collections and their commentaries.
--   categories    the shelves (slug, German and English name), in `sort` order
--   books         one row per work; `kind` 'hadith' marks a hadith collection,
--                 NULL an ordinary book; `is_sample` 1 marks sample content
--   chapters      the chapters of a book, in `sort` order
--   sections      the passages of a chapter, commentary passages and encyclopedia
--                 parts; `content_ar` holds the Arabic side of a bilingual
--                 section; an anchor ('hadith', 'tedrin40:<n>') ties a commentary
--                 passage to a hadith of the forty-hadith collection, an
--                 `anchor_kind` 'profile' marks a profile record (JSON in `content`)
--   hadiths       the hadiths of the collections; `division` (book, chapter) may
--                 be NULL for collections without divisions
--   sections_fts  full-text index of the section texts (kept by triggers)
--   hadiths_fts   full-text index of the hadiths: Arabic, then the translation
--                 (German when present, else English; kept by triggers)
-- The full-text tables keep no copy of their own: their columns are read from
-- the views sections_fts_source and hadiths_fts_source, whose rowid is the id
-- of the section or hadith, so snippet() sees exactly the indexed text.

CREATE TABLE categories (
    slug    TEXT PRIMARY KEY,
    name_de TEXT NOT NULL,
    name_en TEXT NOT NULL,
    sort    INTEGER NOT NULL
);

CREATE TABLE books (
    id             INTEGER PRIMARY KEY,
    slug           TEXT NOT NULL,
    category       TEXT NOT NULL,
    title          TEXT NOT NULL,
    title_ar       TEXT,
    author         TEXT NOT NULL,
    author_dates   TEXT,
    lang           TEXT NOT NULL,
    source         TEXT NOT NULL,
    license        TEXT NOT NULL,
    description_de TEXT,
    is_sample      INTEGER,
    kind           TEXT,
    sort           INTEGER NOT NULL
);
CREATE INDEX idx_books_sort ON books (sort, id);
CREATE INDEX idx_books_slug ON books (slug);

CREATE TABLE chapters (
    id      INTEGER PRIMARY KEY,
    book_id INTEGER NOT NULL REFERENCES books (id),
    title   TEXT NOT NULL,
    sort    INTEGER NOT NULL
);
CREATE INDEX idx_chapters_book ON chapters (book_id, sort);

CREATE TABLE sections (
    id          INTEGER PRIMARY KEY,
    book_id     INTEGER NOT NULL REFERENCES books (id),
    chapter_id  INTEGER REFERENCES chapters (id),
    sort        INTEGER NOT NULL,
    heading     TEXT,
    content     TEXT NOT NULL,
    content_ar  TEXT,
    anchor_kind TEXT,
    anchor_ref  TEXT
);
CREATE INDEX idx_sections_chapter ON sections (chapter_id, sort);
CREATE INDEX idx_sections_anchor ON sections (anchor_kind, anchor_ref, sort);

CREATE TABLE hadiths (
    id        INTEGER PRIMARY KEY,
    book_id   INTEGER NOT NULL REFERENCES books (id),
    division  TEXT,
    hadith_no INTEGER,
    arabic    TEXT,
    english   TEXT,
    german    TEXT,
    grade     TEXT,
    reference TEXT
);
CREATE INDEX idx_hadiths_book ON hadiths (book_id, id);
-- A NULL division is read as the empty one; the reads compare this expression.
CREATE INDEX idx_hadiths_division ON hadiths (book_id, COALESCE(division, ''), id);

-- What each index holds, one row per section or hadith. The triggers below
-- write the same expressions, so the index and these views never disagree.
CREATE VIEW sections_fts_source AS
SELECT id,
       content || COALESCE(char(10) || NULLIF(TRIM(content_ar), ''), '') AS text,
       book_id,
       id AS section_id
FROM sections;

CREATE VIEW hadiths_fts_source AS
SELECT id,
       COALESCE(arabic, '') AS arabic,
       COALESCE(NULLIF(TRIM(german), ''), english, '') AS translation,
       book_id,
       id AS hadith_id
FROM hadiths;

CREATE VIRTUAL TABLE sections_fts USING fts5 (
    text,
    book_id UNINDEXED,
    section_id UNINDEXED,
    content = 'sections_fts_source',
    content_rowid = 'id',
    tokenize = 'kalimor_arabic'
);

CREATE VIRTUAL TABLE hadiths_fts USING fts5 (
    arabic,
    translation,
    book_id UNINDEXED,
    hadith_id UNINDEXED,
    content = 'hadiths_fts_source',
    content_rowid = 'id',
    tokenize = 'kalimor_arabic'
);

-- An external-content index is told of every change, with the old values
-- for a removal, as FTS5 requires.
CREATE TRIGGER sections_fts_insert AFTER INSERT ON sections BEGIN
    INSERT INTO sections_fts (rowid, text, book_id, section_id)
    VALUES (new.id, new.content || COALESCE(char(10) || NULLIF(TRIM(new.content_ar), ''), ''), new.book_id, new.id);
END;

CREATE TRIGGER sections_fts_delete AFTER DELETE ON sections BEGIN
    INSERT INTO sections_fts (sections_fts, rowid, text, book_id, section_id)
    VALUES ('delete', old.id, old.content || COALESCE(char(10) || NULLIF(TRIM(old.content_ar), ''), ''), old.book_id, old.id);
END;

CREATE TRIGGER sections_fts_update AFTER UPDATE ON sections BEGIN
    INSERT INTO sections_fts (sections_fts, rowid, text, book_id, section_id)
    VALUES ('delete', old.id, old.content || COALESCE(char(10) || NULLIF(TRIM(old.content_ar), ''), ''), old.book_id, old.id);
    INSERT INTO sections_fts (rowid, text, book_id, section_id)
    VALUES (new.id, new.content || COALESCE(char(10) || NULLIF(TRIM(new.content_ar), ''), ''), new.book_id, new.id);
END;

CREATE TRIGGER hadiths_fts_insert AFTER INSERT ON hadiths BEGIN
    INSERT INTO hadiths_fts (rowid, arabic, translation, book_id, hadith_id)
    VALUES (new.id, COALESCE(new.arabic, ''), COALESCE(NULLIF(TRIM(new.german), ''), new.english, ''), new.book_id, new.id);
END;

CREATE TRIGGER hadiths_fts_delete AFTER DELETE ON hadiths BEGIN
    INSERT INTO hadiths_fts (hadiths_fts, rowid, arabic, translation, book_id, hadith_id)
    VALUES ('delete', old.id, COALESCE(old.arabic, ''), COALESCE(NULLIF(TRIM(old.german), ''), old.english, ''), old.book_id, old.id);
END;

CREATE TRIGGER hadiths_fts_update AFTER UPDATE ON hadiths BEGIN
    INSERT INTO hadiths_fts (hadiths_fts, rowid, arabic, translation, book_id, hadith_id)
    VALUES ('delete', old.id, COALESCE(old.arabic, ''), COALESCE(NULLIF(TRIM(old.german), ''), old.english, ''), old.book_id, old.id);
    INSERT INTO hadiths_fts (rowid, arabic, translation, book_id, hadith_id)
    VALUES (new.id, COALESCE(new.arabic, ''), COALESCE(NULLIF(TRIM(new.german), ''), new.english, ''), new.book_id, new.id);
END;
