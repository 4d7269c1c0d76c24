-- tafsir.db: the commentaries, verse by verse.
--   tafsirs       one row per commentary (key, title, author, language), in `sort` order
--   tafsir_ayahs  the commentary on one verse: plain `text`, and `text_struct`, the
--                 same as structured blocks (a JSON object {"blocks": [{...}, ...]})
--                 where the commentary has them, else NULL
--   tafsir_group_verses
--                 where one text covers a group of verses, it is stored once, on
--                 the group's first verse; every later verse of the group has a
--                 row here naming that verse (`text_ayah`, same surah)

CREATE TABLE tafsirs (
    key    TEXT PRIMARY KEY,
    title  TEXT NOT NULL,
    author TEXT NOT NULL,
    lang   TEXT NOT NULL,
    sort   INTEGER NOT NULL
);

CREATE TABLE tafsir_ayahs (
    tafsir_key  TEXT NOT NULL REFERENCES tafsirs (key),
    surah       INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah        INTEGER NOT NULL CHECK (ayah >= 1),
    text        TEXT NOT NULL,
    text_struct TEXT,
    PRIMARY KEY (tafsir_key, surah, ayah)
);

CREATE TABLE tafsir_group_verses (
    tafsir_key TEXT NOT NULL REFERENCES tafsirs (key),
    surah      INTEGER NOT NULL CHECK (surah BETWEEN 1 AND 114),
    ayah       INTEGER NOT NULL,
    text_ayah  INTEGER NOT NULL CHECK (text_ayah BETWEEN 1 AND ayah - 1),
    PRIMARY KEY (tafsir_key, surah, ayah)
) WITHOUT ROWID;
