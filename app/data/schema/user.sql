-- user.db: what the user makes. Run at every start; every statement is
-- idempotent, so an existing database keeps its rows.
--   notes              verse notes (time in ms since the epoch)
--   highlights         one highlight per verse; `color` is added afterwards by a
--                      separate ALTER TABLE so that databases of old versions get it
--   text_marks         markings of old versions, read once by the migration
--   reading_positions  the top item of a book reader, per document key
--   bookmarks          verse bookmarks (kind 'ayah', ref 'surah:ayah')
--   annotations        text markings with an optional note, per document key
--   migrations         one row per one-time data migration that has run

CREATE TABLE IF NOT EXISTS notes (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    surah      INTEGER,
    ayah       INTEGER,
    text       TEXT,
    updated_at INTEGER
);

CREATE TABLE IF NOT EXISTS highlights (
    surah INTEGER,
    ayah  INTEGER,
    PRIMARY KEY (surah, ayah)
);

CREATE TABLE IF NOT EXISTS text_marks (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    doc_key    TEXT,
    snippet    TEXT,
    created_at INTEGER
);

CREATE INDEX IF NOT EXISTS idx_marks_doc ON text_marks (doc_key);

CREATE TABLE IF NOT EXISTS reading_positions (
    doc_key    TEXT PRIMARY KEY,
    position   INTEGER NOT NULL,
    updated_at INTEGER
);

CREATE TABLE IF NOT EXISTS bookmarks (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    kind       TEXT NOT NULL,
    ref        TEXT NOT NULL,
    label      TEXT,
    created_at INTEGER,
    UNIQUE (kind, ref)
);

CREATE TABLE IF NOT EXISTS annotations (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    doc_key    TEXT NOT NULL,
    kind       TEXT NOT NULL DEFAULT 'highlight',
    color      TEXT NOT NULL DEFAULT 'gold',
    snippet    TEXT NOT NULL,
    note       TEXT,
    created_at INTEGER
);

CREATE INDEX IF NOT EXISTS idx_annot_doc ON annotations (doc_key);

CREATE TABLE IF NOT EXISTS migrations (
    name       TEXT PRIMARY KEY,
    applied_at INTEGER NOT NULL
);
