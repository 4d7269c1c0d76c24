/*
 * Holds the interface texts in one macro list and turns each entry into a static getter of S. The
 * list takes a macro as its argument, so another header can expand the same entries in its own
 * way: qml_strings.h makes a constant QML property and a forwarding getter from each. Texts that
 * need logic or several values are declared as formatters below the getters and defined in
 * strings.cpp. Such a formatter reaches QML only if Strings also wraps it, as it does for results
 * and worksIn but not for resultsOf or hadithLabel.
 */
#pragma once

// The German interface texts that several screens share: fixed texts and a
// few small formatters. There is one language and no switch.
//
// Every fixed text is one line of `KALIMOR_TEXTS` below: C++ calls
// `S::loading()`, and QML reads the same text as `Strings.loading`
// (app/l10n/qml_strings.h), both made from that one line. Written as UTF-8:
// "…" is U+2026, "·" U+00B7, "—" U+2014, the German quotes U+201E and
// U+201C, the apostrophe of "Dschuzʼ" U+02BC, the minus of "Ctrl−" U+2212;
// "\n" is a line break.

#include <QString>

// X(name, text)
#define KALIMOR_TEXTS(X) \
    X(loading, "Bibliothek wird vorbereitet …") \
    X(shellOpening, "Arbeitsbereich wird geöffnet …") \
    X(fontSmaller, "Schrift kleiner") \
    X(fontLarger, "Schrift größer") \
    X(dbError, "Datenbank konnte nicht geladen werden:") \
    /* start-up splash, under the Arabic wordmark */ \
    X(splashWordmark, "KALIMOR") \
    /* a damaged user database at start */ \
    X(userDbDamagedTitle, "Die Datenbank mit deinen Notizen ist beschädigt") \
    X(userDbDamagedBody, "Beim Start ließ sich ein Teil der Datei mit deinen Notizen, Markierungen, Lesezeichen und Lesepositionen nicht lesen. Eine unveränderte Kopie der Datei liegt hier:") \
    X(userDbDamagedAdvice, "Mit einer neuen Datenbank wird alles übernommen, was sich aus der beschädigten Datei noch lesen lässt; die Kopie bleibt erhalten. Bis du wählst, wird nichts verändert.") \
    X(startWithNewDb, "Mit neuer Datenbank beginnen") \
    X(quitApp, "Beenden") \
    X(userDbRecoveredTitle, "Neue Datenbank angelegt") \
    X(continueStart, "Weiter") \
    X(userDbReadOnly, "Die Datei oder ihr Ordner ist schreibgeschützt.") \
    X(userDbDiskFull, "Auf dem Datenträger ist kein Platz mehr frei.") \
    X(userDbLocked, "Ein anderes Programm hält die Datei gesperrt. Schließe es und starte neu.") \
    X(userDbBroken, "Die Datei ist beschädigt.") \
    X(userDbIoFailure, "Die Datei lässt sich nicht lesen oder schreiben.") \
    X(library, "Bibliothek") \
    X(quranTitle, "Der Edle Koran") \
    X(search, "Suche") \
    X(searchFieldHint, "Suchbegriff …") \
    X(minTwoChars, "Mindestens zwei Zeichen eingeben.") \
    X(invalidQuery, "Ungültige Suchanfrage.") \
    X(scopeAll, "Alle") \
    X(scopeQuran, "Koran") \
    X(scopeTranslations, "Übersetzungen") \
    X(scopeBooks, "Bücher") \
    X(scopeHadith, "Hadithe") \
    X(scopeWords, "Wörter") \
    X(exactPhrase, "Exakte Phrase") \
    X(searchGroupQuran, "KORAN") \
    X(searchGroupTranslations, "ÜBERSETZUNG") \
    X(searchGroupWords, "WÖRTER") \
    X(searchEmptyTitle, "Die ganze Bibliothek durchsuchen") \
    X(searchEmptyBody, "Koran, Übersetzungen, Hadithe, Bücher und Wortbedeutungen — gib einen Begriff ein oder probiere:") \
    X(searchNoHitsHint, "Versuche einen anderen Begriff, deaktiviere „Exakte Phrase“ oder suche Arabisch ohne Vokalzeichen.") \
    X(kindBook, "BUCH") \
    X(kindHadith, "HADITH") \
    X(sampleContent, "BEISPIELINHALT") \
    X(bookSearchHint, "Im Buch suchen …") \
    X(profileCard, "STECKBRIEF") \
    /* encyclopedia */ \
    X(encOverview, "Übersicht") \
    X(encAtAGlance, "Auf einen Blick") \
    X(encFamily, "Familienübersicht") \
    X(encParents, "Eltern") \
    X(encMarriage, "Ehe") \
    X(encChildren, "Kinder") \
    X(encGrandchildren, "Enkel") \
    X(sharh, "Scharh") \
    X(noCommentary, "Kein Kommentar gefunden.") \
    X(readingMode, "Lesemodus (Esc zum Beenden)") \
    X(showPanel, "Inspektor einblenden") \
    X(hidePanel, "Inspektor ausblenden") \
    X(splitRight, "Rechts öffnen (teilen)") \
    X(closeSplit, "Teilung schließen") \
    X(chooseTranslations, "Übersetzungen wählen") \
    X(rootAnalysis, "Wurzel-Analyse") \
    X(rootAnalysisSub, "Arabische Wortwurzeln") \
    X(page, "Seite") \
    X(juz, "Dschuzʼ") \
    X(stop, "Stopp") \
    X(nextSurah, "Nächste Sure") \
    X(prevSurah, "Vorherige Sure") \
    X(copyWord, "Wort kopieren") \
    X(copy, "Kopieren") \
    X(selectAll, "Alles auswählen") \
    X(toTafsir, "Zum Tafsir") \
    X(wordAnalysis, "Wortanalyse") \
    X(copyVerse, "Vers kopieren") \
    X(reciteFromHere, "Rezitation ab hier") \
    X(toTranslation, "Zur Übersetzung") \
    X(verses, "Verse") \
    X(rootShort, "Wurzel") \
    X(occurrences, "Vorkommen") \
    X(noRootFound, "Keine Wurzel gefunden.") \
    X(rootSearchSub, "Suche nach arabischen Wortwurzeln — alle Ableitungen im gesamten Koran.") \
    X(rootEmptyHint, "Gib eine arabische Wurzel ein,\num alle Ableitungen zu finden.") \
    X(close, "Schließen") \
    X(recitation, "Rezitation") \
    X(noRecitation, "Keine Rezitation verfügbar") \
    X(nextVerse, "Nächster Vers") \
    X(prevVerse, "Vorheriger Vers") \
    X(tafsir, "Tafsir") \
    X(noTafsirForVerse, "Für diesen Vers ist in dieser Auswahl kein Tafsir enthalten.\n(Demo-Datensatz)") \
    X(lexicon, "Lexikon") \
    X(root, "WURZEL") \
    X(meaning, "BEDEUTUNG") \
    X(pronounce, "Aussprechen") \
    X(surahIntro, "SURE IM ÜBERBLICK") \
    X(factVerses, "VERSE") \
    X(factRevelation, "OFFENBARUNG") \
    X(emptyAnalysisHint, "Tippe im Mushaf auf ein Wort, um Wurzel,\nIʿrāb und alle Vorkommen zu sehen.") \
    X(emptyTafsirHint, "Wähle im Mushaf einen Vers,\num den Tafsir hier zu lesen.") \
    /* annotation toolbar */ \
    X(toolSelection, "Auswahl (kein Werkzeug)") \
    X(toolHighlight, "Markieren") \
    X(toolUnderline, "Unterstreichen") \
    X(toolStrikethrough, "Durchstreichen") \
    X(toolNote, "Notiz anheften") \
    X(toolEraser, "Radierer (Markierung entfernen)") \
    /* notes centre and quick note */ \
    X(notesCentreTitle, "Notizen & Markierungen") \
    X(notesFilterAll, "Alle") \
    X(notesFilterVerseNotes, "Vers-Notizen") \
    X(notesFilterMarks, "Markierungen") \
    X(exportMarkdown, "Als Markdown exportieren") \
    X(createBackup, "Sicherungskopie erstellen") \
    X(savedTo, "Gespeichert: ") \
    X(exportFailed, "Export fehlgeschlagen: ") \
    X(exportNotWritten, "Die Datei „%1“ konnte nicht geschrieben werden.") \
    X(backupNotWritten, "Die Sicherung „%1“ konnte nicht erstellt werden.") \
    X(notesNotReadable, "Die Notizen konnten nicht gelesen werden.") \
    X(exportInDbFolder, "Der Export kann nicht im Datenbankordner von Kalimor gespeichert werden. Bitte wähle einen anderen Ordner.") \
    X(backupInDbFolder, "Die Sicherung kann nicht im Datenbankordner von Kalimor gespeichert werden. Bitte wähle einen anderen Ordner.") \
    X(targetIsFolder, "„%1“ ist ein Ordner.") \
    X(targetLinkLoop, "„%1“ ist eine Verknüpfung, die im Kreis oder über zu viele Stationen führt.") \
    X(saveNoSpace, "Kein Speicherplatz mehr frei.") \
    X(saveNoPermission, "Keine Schreibrechte für diesen Ort.") \
    X(saveNoFolder, "Der Zielordner existiert nicht.") \
    X(saveUnexpected, "Ein unerwarteter Fehler ist aufgetreten.") \
    X(notesEmpty, "Noch keine Notizen oder Markierungen.\nRechtsklick auf einen Vers → „Notiz“ — oder Text in\neinem Buch markieren → „Markieren …“.") \
    X(deleteEntry, "Löschen") \
    X(noteHint, "Deine Anmerkung …") \
    X(save, "Speichern") \
    X(writeFailedDiskFull, "Kein Speicherplatz mehr frei") \
    X(writeFailedLocked, "Die Datenbank ist gerade von einem anderen Programm gesperrt") \
    X(writeFailedReadOnly, "Die Datenbank ist schreibgeschützt") \
    X(writeFailedOther, "Die Datenbank konnte nicht geschrieben werden") \
    X(noteNotSaved, "Die Notiz wurde nicht gespeichert: %1. Dein Text bleibt hier; versuche es erneut.") \
    X(highlightNotSaved, "Die Hervorhebung wurde nicht gespeichert: %1.") \
    X(bookmarkNotSaved, "Das Lesezeichen wurde nicht geändert: %1.") \
    X(markingNotSaved, "Die Markierung wurde nicht gespeichert: %1.") \
    X(markingNotRemoved, "Die Markierung wurde nicht entfernt: %1.") \
    X(noteNotDeleted, "Die Notiz wurde nicht gelöscht: %1.") \
    X(readingPositionNotSaved, "Die Leseposition wird nicht gespeichert: %1.") \
    X(preferencesNotSaved, "Die Einstellungen konnten nicht gespeichert werden: %1") \
    X(workspaceReset, "Der gespeicherte Arbeitsbereich war beschädigt und wurde zurückgesetzt.") \
    X(workspaceResetCopy, "Der gespeicherte Arbeitsbereich war beschädigt und wurde zurückgesetzt. Eine Kopie liegt unter „%1“.") \
    /* Markings on selectable text, their menus and the note editor */ \
    X(marked, "Markiert") \
    X(underlined, "Unterstrichen") \
    X(struckThrough, "Durchgestrichen") \
    X(noteSaved, "Notiz gespeichert") \
    X(markingRemoved, "Markierung entfernt") \
    X(markEllipsis, "Markieren …") \
    X(openWordAnalysis, "Wort-Analyse öffnen") \
    X(noteEllipsis, "Notiz …") \
    X(removeMarking, "Markierung entfernen") \
    X(findEverywhere, "Überall finden") \
    X(markHighlight, "Markieren") \
    X(markUnderline, "Unterstreichen") \
    X(markStrike, "Durchstreichen") \
    X(noteTitle, "Notiz") \
    X(noteRemove, "Entfernen") \
    X(noteEdit, "Bearbeiten") \
    X(addNote, "Notiz hinzufügen") \
    X(editNote, "Notiz bearbeiten") \
    X(markNoteHint, "Gedanken zu dieser Stelle …") \
    X(noteCancel, "Abbrechen") \
    X(noteSave, "Speichern") \
    /* verse and word menus */ \
    X(setBookmark, "Lesezeichen setzen") \
    X(removeBookmark, "Lesezeichen entfernen") \
    X(shareWithTranslation, "Mit Übersetzung teilen") \
    X(copyVerseWithTranslation, "Vers + Übersetzung kopieren") \
    X(verseSharedToast, "Vers mit Übersetzung kopiert") \
    /* Quran tab */ \
    X(navigation, "Navigation") \
    X(navigationTooltip, "Navigation — Dschuzʼ, Seite, Vers  (Ctrl+G)") \
    X(scriptPrefix, "Schrift: ") \
    X(layoutPrefix, "Ansicht: ") \
    X(scriptUthmani, "Uthmani (Medina)") \
    X(scriptUthmaniShort, "Uthmani") \
    X(scriptIndopak, "IndoPak (Osmanisch)") \
    X(scriptIndopakShort, "IndoPak") \
    X(scriptAmiri, "Amiri (klassisches Naschi)") \
    X(scriptAmiriShort, "Amiri") \
    X(layoutArabic, "Nur Arabisch") \
    X(layoutTranslation, "Mit Übersetzung") \
    X(layoutWordByWord, "Wort für Wort") \
    X(layoutWordByWordTranslation, "Wort + Übersetzung") \
    /* Quran navigator */ \
    X(navTabVerse, "Vers") \
    X(navTabBookmarks, "Lesezeichen") \
    X(navTabHistory, "Verlauf") \
    X(navCloseHint, "Schließen (Esc)") \
    X(navPickVerse, "Vers wählen") \
    X(navPageHint, "·") \
    X(navOpenPage, "Öffnen") \
    X(navRemove, "Entfernen") \
    X(navNoBookmarks, "Noch keine Lesezeichen") \
    X(navNoBookmarksHint, "Markiere Verse beim Lesen.") \
    X(navNoHistory, "Noch kein Verlauf") \
    X(navNoHistoryHint, "Besuchte Verse erscheinen hier.") \
    X(navPageRange, "Seitenzahl (1–%1)") \
    X(navSurahFallback, "Sure %1") \
    X(navVerseSubtitle, "Vers %1") \
    /* tafsir tab */ \
    X(tafsirNoMatches, "Keine Treffer für „%1“.") \
    /* tafsir views */ \
    X(tafsirMachineTranslated, "Maschinell übersetzt") \
    X(tafsirMachineTranslatedTooltip, "Dieser Tafsir wurde maschinell übersetzt (Beta) — kann Fehler enthalten.") \
    X(tafsirFollow, "Folgen") \
    X(tafsirFollowingTooltip, "Folgt der Leseposition im Mushaf") \
    X(tafsirFollowTooltip, "Der Leseposition folgen") \
    X(tafsirFollowingItem, "Leseposition: folgt") \
    X(tafsirSource, "Quelle") \
    X(tafsirCompare, "Vergleichen") \
    X(tafsirFilterHint, "Im Tafsir suchen …") \
    X(tafsirSearchTitle, "Im Tafsir suchen") \
    X(tafsirSearchReset, "Zurücksetzen") \
    X(tafsirSearchDone, "Fertig") \
    X(tafsirFontSmaller, "Schrift verkleinern") \
    X(tafsirFontLarger, "Schrift vergrößern") \
    X(tafsirTools, "Werkzeuge") \
    X(tafsirChooseSource, "Quelle wählen") \
    X(tafsirCompareSplit, "Vergleichen · Bildschirm teilen") \
    X(tafsirSurahPrefix, "سُورَةُ ") \
    X(tafsirOpenInMushaf, "Im Mushaf öffnen") \
    X(tafsirHighlightVerse, "Markieren (H)") \
    X(tafsirNoteVerse, "Notiz … (N)") \
    X(tafsirCopy, "Tafsir kopieren") \
    /* Workspace shell */ \
    X(tabsLeft, "Tabs nach links") \
    X(tabsRight, "Tabs nach rechts") \
    X(showLibrary, "Bibliothek einblenden") \
    X(hideLibrary, "Bibliothek ausblenden") \
    X(brandName, "Kalimor") \
    X(searchPillHint, "Suchen — Sure, Vers, Buch, Inhalt …") \
    X(quickJumpTip, "Schnellsprung (Ctrl+K)") \
    X(quickJumpKeys, "Ctrl K") \
    X(shortcutHelpTip, "Tastaturkürzel (F1)") \
    X(themePrefix, "Thema: ") \
    X(themeLight, "Hell") \
    X(themeSepia, "Sepia") \
    X(themeDark, "Dunkel") \
    X(themeSystem, "System") \
    X(accountFallback, "Konto") \
    X(settingsSuffix, " · Einstellungen") \
    X(signInAndSettings, "Anmelden & Einstellungen") \
    X(leaveReadingMode, "Lesemodus verlassen") \
    X(escKey, "Esc") \
    X(verseCopied, "Vers kopiert") \
    X(verseHighlighted, "Vers hervorgehoben") \
    X(crumbVerse, "Vers") \
    X(treeFilterHint, "Bibliothek durchsuchen …") \
    X(treeMyStudy, "Mein Studium") \
    X(treeMyLibrary, "Meine Bibliothek") \
    X(treeSources, "Quellen") \
    X(treeNotes, "Notizen") \
    X(treeNotesSub, "Eigene Anmerkungen") \
    X(treeHandbook, "Handbuch") \
    X(treeHandbookSub, "Anleitung & Hilfe") \
    X(treeSampleBadge, "BEISPIEL") \
    X(treeNoHits, "Keine Treffer für „%1\".") \
    /* word card and word strip */ \
    X(wordCardIrab, "Iʿrāb") \
    X(wordCardAllForms, "Alle Formen") \
    X(wordCardDictionary, "Im Wörterbuch") \
    /* Root search and root study */ \
    X(rootSearchHint, "ك ت ب  ·  ktb  ·  slm  ·  rhm") \
    X(rootExampleLetters, "ك · ت · ب") \
    X(rootStudyTitle, "Wurzelstudie") \
    X(rootStudyOccurrences, "Vorkommen") \
    X(rootStudyWordForms, "Wortformen") \
    X(rootStudyFamily, "WURZELFAMILIE") \
    X(rootStudyFilterHint, "Filtern (Bedeutung, Sure, 2:255) …") \
    /* word study */ \
    X(wordStudyFamily, "WURZELFAMILIE") \
    X(wordStudyOpenRootStudy, "Wurzelstudie öffnen") \
    X(wordStudyOpenAll, "Alle %1 im Wurzelstudium öffnen") \
    X(wordStudyNoArticle, "Noch keine ausführliche Wort-Analyse für „%1\".") \
    X(wordStudyNoArticleHint, "Wurzel, Wortfamilie und Vorkommen findest du unten.") \
    /* context panel */ \
    X(panelResources, "Ressourcen") \
    X(panelParallel, "Parallel") \
    X(panelNotes, "Notizen") \
    X(panelParallelTitle, "Parallel-Ansicht") \
    X(panelParallelBody, "Zwei Übersetzungen oder Quellen nebeneinander — mit synchronem Scrollen. Wird in Kürze verfügbar.") \
    X(panelNotesTitle, "Noch keine Notizen") \
    X(panelNotesBody, "Markiere einen Vers, um zu beginnen. Deine Notizen sammeln sich hier.") \
    X(panelOpenNotes, "Notizen öffnen") \
    X(panelSearchHint, "In der Bibliothek suchen …") \
    X(panelSearchBody, "Suche nach Suren, Versen, Büchern und Hadithen. Tippe einen Begriff und drücke Enter.") \
    X(panelHighlight, "Markieren (H)") \
    X(panelNote, "Notiz (N)") \
    X(bookmarkAdded, "Lesezeichen gesetzt") \
    X(bookmarkRemoved, "Lesezeichen entfernt") \
    X(panelTranslation, "ÜBERSETZUNG") \
    X(panelOpenTafsir, "Tafsir in neuem Tab öffnen") \
    X(panelWord, "WORT") \
    X(panelOpenRootStudy, "Wurzelstudie in neuem Tab öffnen") \
    X(panelLemma, "LEMMA") \
    X(panelDetailedWordAnalysis, "Ausführliche Wort-Analyse") \
    X(panelDetailedWordAnalysisSub, "Artikel · Wurzel · Lexikon · Vorkommen") \
    X(panelWordAnalysis, "Wort-Analyse") \
    X(panelWordAnalysisSub, "Wurzel · Lexikon · Vorkommen") \
    /* command palette */ \
    X(paletteTitle, "Schnellsprung") \
    X(paletteHint, "Sure, Vers (2:255 · „Bakara 255\"), Buch oder Tafsir …") \
    X(paletteEsc, "esc") \
    X(paletteNoHits, "Keine Treffer") \
    X(paletteNavigate, "Navigieren") \
    X(paletteOpen, "Öffnen") \
    X(paletteHitsSuffix, " Treffer") \
    X(paletteGroupJump, "Sprung") \
    X(paletteGroupSurahs, "Suren") \
    X(paletteGroupSuggestions, "Vorschläge") \
    X(paletteGroupBooks, "Bücher") \
    X(paletteGroupTafsir, "Tafsir") \
    X(paletteGroupTexts, "Verse & Inhalte") \
    X(paletteGroupWords, "Wörter") \
    X(paletteGroupActions, "Aktionen") \
    X(paletteJumpCaption, "Zum Vers springen") \
    X(paletteSurahInfix, "  ·  Sure ") \
    X(paletteVersesSuffix, " Verse") \
    X(paletteTafsirPrefix, "Tafsir · ") \
    X(paletteAllResultsPrefix, "Alle Ergebnisse für „") \
    X(paletteFullSearchCaption, "Vollständige Suche öffnen") \
    /* shortcut help and settings dialogs */ \
    X(shortcutsTitle, "Tastaturkürzel") \
    X(shortcutQuickJump, "Schnellsprung — Sure, Vers, Buch, Hadith …") \
    X(shortcutNavigator, "Navigation — Dschuzʼ, Seite, Vers, Lesezeichen") \
    X(shortcutVerseStep, "Vers zurück / weiter") \
    X(shortcutHighlight, "Vers hervorheben") \
    X(shortcutNote, "Notiz zum gewählten Vers") \
    X(shortcutCopy, "Gewählten Vers kopieren") \
    X(shortcutEscape, "Auswahl aufheben · Lesemodus beenden") \
    X(shortcutHelp, "Diese Übersicht") \
    X(ctrlKey, "Ctrl") \
    X(shortcutsTip, "Tipp: Text in Büchern auswählen → Rechtsklick für „Markieren“, „Notiz“ und „Überall finden“.") \
    X(openHandbook, "Handbuch öffnen") \
    X(handbookCaption, "HANDBUCH") \
    X(settingsTitle, "Einstellungen") \
    X(settingsAccount, "KONTO") \
    X(settingsAppearance, "ERSCHEINUNGSBILD") \
    X(settingsAudio, "AUDIO") \
    X(settingsTranslations, "ÜBERSETZUNGEN") \
    X(settingsTheme, "Thema") \
    X(settingsScript, "Koranschrift") \
    X(settingsFontSize, "Arabische Schriftgröße") \
    X(settingsWordAudio, "Wort beim Antippen aussprechen") \
    X(settingsWordAudioHint, "Außerhalb der Demo-Suren wird gestreamt.") \
    X(langGerman, "Deutsch") \
    X(langEnglish, "Englisch") \
    X(langSpanish, "Spanisch") \
    X(guestName, "Gast") \
    X(signOut, "Abmelden") \
    X(hadithSearchHint, "In der Sammlung suchen …") \
    X(hadithDivisionTable, "Abschnitte") \
    X(readerMoreTools, "Weitere Werkzeuge") \
    X(translationTagDe, "DEUTSCH") \
    X(translationTagEn, "ENGLISCH") \
    X(otherHadiths, "Weitere Hadithe") \
    X(sharhWorkTitle, "Câmiu'l-Ulûm ve'l-Hikem") \
    X(sharhAuthor, "Orvane") \
    /* library home (its title and the root button use `library` and `rootAnalysis`) */ \
    X(homeQuranEyebrow, "DER EDLE KORAN") \
    X(homeQuranContents, "114 Suren · Wort-für-Wort-Analyse · Übersetzungen · Tafsir · Rezitation") \
    X(homeDailyVerse, "VERS DES TAGES") \
    X(homeReadInQuran, "Im Koran lesen") \
    X(homeShare, "Teilen") \
    X(homeContinueShelf, "Weiterlesen") \
    X(homeBookmarkShelf, "LESEZEICHEN") \
    /* first run: the brand panel beside the steps (its wordmark is `brandName`) */ \
    X(onboardingTagline, "Koran, Tafsir, Hadith und eine ganze Bibliothek — an einem Ort, schön zu lesen.") \
    X(onboardingBismillah, "Bismillāh") \
    /* first run: welcome */ \
    X(onboardingWelcomeEyebrow, "WILLKOMMEN") \
    X(onboardingWelcomeHeading, "Friede sei mit dir.") \
    X(onboardingWelcomeIntro, "In wenigen Schritten richten wir Kalimor für dich ein — dein Konto, deine Sprache und die Schrift, die dir am besten gefällt. Das dauert keine Minute.") \
    X(onboardingOfferQuran, "Koran mit Übersetzung & Rezitation") \
    X(onboardingOfferLibrary, "Tafsir, Hadith und Bibliothek") \
    X(onboardingOfferNotes, "Notizen, Lesezeichen & Markierungen") \
    X(onboardingStart, "Los geht's") \
    /* first run: the tour of the workspace, a title and a text per item */ \
    X(onboardingTourEyebrow, "RUNDGANG") \
    X(onboardingTourHeading, "So findest du dich zurecht") \
    X(onboardingTourIntro, "Ein kurzer Überblick — alles ist später jederzeit erreichbar.") \
    X(onboardingTourTabsTitle, "Arbeitsbereich mit Tabs") \
    X(onboardingTourTabsText, "Öffne Koran, Tafsir, Hadith und Bücher in beliebig vielen Tabs nebeneinander.") \
    X(onboardingTourTreeTitle, "Bibliothek im Seitenbaum") \
    X(onboardingTourTreeText, "Alle 114 Suren und die ganze Bibliothek links — ein Klick genügt.") \
    X(onboardingTourJumpTitle, "Schnellsprung mit Ctrl+K") \
    X(onboardingTourJumpText, "Tippe „Bakara 255\" oder „2:255\" und springe sofort zum Vers.") \
    X(onboardingTourPanelTitle, "Kontext-Panel rechts") \
    X(onboardingTourPanelText, "Übersetzung, Tafsir und Wortanalyse zum gewählten Vers — immer zur Hand.") \
    X(onboardingTourSplitTitle, "Geteilte Ansicht") \
    X(onboardingTourSplitText, "Ziehe einen Tab nach rechts oder per Rechtsklick — bis zu vier Spalten.") \
    X(onboardingTourZoomTitle, "Zoom & Lesemodus") \
    X(onboardingTourZoomText, "Mit Ctrl+ / Ctrl− größer und kleiner; der Lesemodus blendet alles aus.") \
    X(onboardingTourNext, "Weiter") \
    /* first run: sign-in */ \
    X(onboardingAccountEyebrow, "KONTO") \
    X(onboardingAccountHeading, "Anmelden") \
    X(onboardingAccountIntro, "Melde dich mit deiner E-Mail-Adresse an.") \
    X(onboardingDemoAccountHint, "Demo-Testkonto ist vorausgefüllt — einfach auf „Anmelden\" tippen.") \
    X(onboardingEmail, "E-Mail") \
    X(onboardingPassword, "Passwort") \
    X(onboardingSignIn, "Anmelden") \
    /* first run: preferences */ \
    X(onboardingPrefsEyebrow, "EINSTELLUNGEN") \
    X(onboardingPrefsHeading, "Ganz nach deinem Geschmack") \
    X(onboardingPrefsIntro, "Du kannst all das später jederzeit ändern.") \
    X(onboardingPrefLanguage, "Sprache") \
    X(onboardingPrefScript, "Arabische Schrift") \
    X(onboardingPrefAppearance, "Erscheinungsbild") \
    X(onboardingPrefTranslation, "Übersetzung") \
    X(onboardingPrefTafsir, "Tafsir-Quelle") \
    X(onboardingPrefLayout, "Leseansicht") \
    X(onboardingPrefFontSize, "Schriftgröße") \
    X(onboardingFinish, "Kalimor öffnen") \
    X(onboardingSkip, "Überspringen")

namespace kalimor {

// Only static members and no data, so it is used without an instance. Several entries share their
// wording but not their name: save and noteSave are both "Speichern", toolHighlight and
// markHighlight both "Markieren". Changing one leaves the other as it is, so search the list for
// the wording when a term should change everywhere. Some entries are fragments whose outer spaces
// or open quote count: savedTo ends in a space for the path to follow, and paletteAllResultsPrefix
// opens a quotation mark that the code using it has to close.
class S {
public:
// QStringLiteral lays out the characters at compile time, so a getter copies no text when called;
// it also means that the second argument must be a string literal and not an expression. Commas
// inside the quotes do not split the macro argument. A text with "%1" is returned with the marker
// still in it, and the caller fills it: S::navVerseSubtitle().arg(5) gives "Vers 5". No entry goes
// beyond %1, so a single arg call completes any of them.
#define KALIMOR_TEXT_GETTER(name, text) \
    static QString name() { return QStringLiteral(text); }
    // Each X(name, text) becomes one function here, so a name must be a valid C++ identifier, not
    // a keyword, and used once; a duplicate fails to compile as a redefinition. Since Strings
    // derives from QObject and makes members of the same names, names such as parent or objectName
    // would hide what QObject provides. Inside the list, every line but the last needs its closing
    // backslash, and comments must use the block form: a line comment would swallow all entries
    // after it, because the lines are joined before comments are removed.
    KALIMOR_TEXTS(KALIMOR_TEXT_GETTER)
#undef KALIMOR_TEXT_GETTER

    // Formatters; whole numbers in decimal without grouping.
    // "<German name> · <transliteration> · <n> Verse · <revelation>"
    static QString surahLine(const QString& nameDe, const QString& nameTranslit, int ayahCount,
                             const QString& revelationDe);
    // "Sure <number> · <German name>"
    static QString tabSurahTitle(int number, const QString& nameDe);
    // "<n> Treffer für „<query>“"
    static QString results(int count, const QString& query);
    // "<shown> von <total> Treffer für „<query>“" when a limit hid rows, else
    // as `results`; the total grouped in thousands ("40 von 1.566").
    static QString resultsOf(int shown, int total, const QString& query);
    // A group's count: "40 von 1.566" when a limit hid rows, else "40".
    static QString shownOfTotal(int shown, int total);
    // "Keine Treffer für „<query>“"
    static QString searchNoHits(const QString& query);
    // The complete count, ungrouped: 2851 gives "2851 Vorkommen im Koran". "Vorkommen" is the same
    // in singular and plural, so 1 needs no special form. Strings passes it on to QML;
    // rootOccurrencesShown, for a shortened list, is available in C++ only.
    static QString rootOccurrences(int count);
    // Names the commentary and not the hadith itself: 7 gives "Kommentar zu Hadith 7", where
    // hadithLabel gives "Hadith 7".
    static QString sharhOfHadith(int hadithNumber);
    // Under a list cut short: "Angezeigt werden die ersten 300 von 2851 Vorkommen."
    static QString rootOccurrencesShown(int shown, int count);
    // Returns two sentences, the count of works and a hint that a click opens a work in a new tab.
    // Only the number of works varies; the 11 categories are fixed wording, so a change in their
    // number means editing the text in strings.cpp.
    static QString worksIn(int works);
    // "Hadith <number>"
    static QString hadithLabel(int hadithNumber);
    // The user database at `path` cannot be opened, with why (one of the
    // userDb* texts above) on a second line.
    static QString userDbOpenFailed(const QString& path, const QString& reason);
    // A damaged user database whose copy could not be made in `folder`.
    static QString userDbCopyFailed(const QString& folder);
    // The fresh user database could not take the place of the damaged one.
    static QString userDbCannotReplace(const QString& path);
    // "Übernommen: 3 Notizen, 1 Markierung, 0 Lesezeichen und 2 Lesepositionen."
    static QString salvageSummary(int notes, int markings, int bookmarks, int readingPositions);
};

} // namespace kalimor
