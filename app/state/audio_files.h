#pragma once

// Where the recitation of a verse or a word comes from: an asset file shipped
// with the application for a few surahs, otherwise one of two remote audio
// services. Pure functions of their arguments and the configured hosts.

#include <QString>
#include <QUrl>

namespace kalimor {

// Base addresses (scheme and host, no trailing slash) of the two remote audio
// services. They are settings of the composition root; an empty base means the
// service is not configured and its addresses come out empty (invalid), which
// the player reports as a failed load instead of fetching a relative path.
struct AudioHosts {
    QString verseBase;
    QString wordBase;
};

// True for the verses whose recitation ships as an asset file.
bool hasLocalAudio(int surah, int ayah);
// "assets/audio/tilawen/SSSAAA.mp3" (numbers padded to three digits).
QString audioAsset(int surah, int ayah);
// The verse service's address of a verse's recitation.
QUrl ayahAudioUrl(const AudioHosts& hosts, int surah, int ayah);

// True for the surahs whose words ship as asset files; only the surah counts.
bool hasWordAudio(int surah);
// "assets/audio/words/SSSAAAWWW.mp3".
QString wordAudioAsset(int surah, int ayah, int position);
// The word service's address of one word: ".../words/S/SSS_AAA_WWW.mp3".
QUrl wordAudioUrl(const AudioHosts& hosts, int surah, int ayah, int position);

} // namespace kalimor
