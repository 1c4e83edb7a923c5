#pragma once
// The words of the tour: per topic the caption and the spoken sentence of each numbered picture
// (narration/TNN.txt), and the texts of the other pictures (narration/captions.txt). Missing or
// malformed text is never fatal: it is reported as a warning and the generator fills in.

#include "media/screencatalogue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace tour::media {

struct SlideText {
    QString picture; // file name as the script writes it
    QString caption;
    QString sentence;
    QString drawing; // the screen mock-up it shows, by its name in screens.txt
    int line = 0;
};

struct TopicNarration {
    QString file;
    QString intro; // spoken from the start of the narration
    QString outro; // spoken after the last picture's sentence
    std::vector<SlideText> slides;

    // The text of a picture, by its file name compared without regard to case.
    const SlideText* Find(const QString& pictureFileName) const;
};

struct NarrationTexts {
    std::map<int, TopicNarration> topics; // by topic number
    QHash<QString, QString> captions;     // by NormalisedMediaPath
    ScreenCatalogue screens;              // the drawings of the slides (screens.txt)
    QStringList warnings;

    const TopicNarration* Topic(int topic) const;
    QString Caption(const QString& path) const; // empty when there is none
};

// A path as a lookup key: lower case, backslashes, one leading backslash.
QString NormalisedMediaPath(const QString& path);

// Reads every TNN.txt, captions.txt and screens.txt of a folder; a folder without them gives empty texts.
NarrationTexts ReadNarrationTexts(const QString& folder);

// Parses the text of one topic file or of the captions file, adding warnings to `warnings`.
TopicNarration ParseTopicNarration(const QString& text, const QString& fileName, QStringList& warnings);
QHash<QString, QString> ParseCaptions(const QString& text, const QString& fileName, QStringList& warnings);

} // namespace tour::media
