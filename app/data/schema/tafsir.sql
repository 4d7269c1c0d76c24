-- tafsir.db: the commentaries, verse by verse.
--   tafsirs       one row per commentary (key, title, author, language), in `sort` order
--   tafsir_ayahs  the commentary on one verse: plain `text`, and `text_struct`, the
--                 same as structured blocks (a JSON object {"blocks": [{...}, ...]})
--                 where the commentary has them, else NULL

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
