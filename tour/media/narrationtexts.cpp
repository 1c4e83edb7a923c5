/*
 * Reads the tour's texts from plain files in which each line holds fields separated by '|'.
 * ReadNarrationTexts sorts a folder's files by name and passes their contents to the matching
 * parser; the two parsers here share Fields to split and trim lines. A line they cannot use adds a
 * warning with file and line number, and parsing goes on. Captions are stored under the key that
 * NormalisedMediaPath makes, and Caption looks them up through the same function, so both sides
 * must keep using it.
 */
#include "media/narrationtexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tour::media {

namespace {

// The fields of a line split at '|', trimmed; comments and blank lines give nothing.
QStringList Fields(const QString& line) {
    // Trimming also removes the carriage return that stays behind when a file with Windows line
    // ends is split at line feeds.
    QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(u'#'))
        return {};
    // Empty fields are kept, so the number of fields tells the parsers which form a line has:
    // "a||b" has three.
    QStringList fields = text.split(u'|');
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

// A file that cannot be opened gives the same result as an empty one.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The pointer leads into `slides` and is good only until that vector changes.
const SlideText* TopicNarration::Find(const QString& pictureFileName) const {
    for (const SlideText& slide : slides)
        if (slide.picture.compare(pictureFileName, Qt::CaseInsensitive) == 0)
            return &slide;
    return nullptr;
}

const TopicNarration* NarrationTexts::Topic(int topic) const {
    const auto found = topics.find(topic);
    return found == topics.end() ? nullptr : &found->second;
}

QString NarrationTexts::Caption(const QString& path) const {
    return captions.value(NormalisedMediaPath(path));
}

// "Topic25/I_UP.png" and "//topic25/i_up.png" both become "\topic25\i_up.png". An empty path
// becomes a single backslash.
QString NormalisedMediaPath(const QString& path) {
    QString key = path.trimmed().toLower();
    key.replace(u'/', u'\\');
    while (key.startsWith(u'\\'))
        key.remove(0, 1);
    return u'\\' + key;
}

TopicNarration ParseTopicNarration(const QString& text, const QString& fileName, QStringList& warnings) {
    TopicNarration narration;
    narration.file = fileName;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = Fields(lines[i]);
        if (fields.isEmpty())
            continue;
        const int line = i + 1;
        const QString where = QStringLiteral("%1:%2: ").arg(fileName).arg(line);
        const QString head = fields[0].toLower();
        // The field count is part of the test: "intro" followed by two more fields is read as a
        // picture of that name. A second introduction replaces the first, whereas a second text
        // for a picture is refused.
        if ((head == u"intro" || head == u"outro") && fields.size() == 2) {
            (head == u"intro" ? narration.intro : narration.outro) = fields[1];
        } else if ((fields.size() == 3 || fields.size() == 4) && !fields[0].isEmpty()) {
            if (narration.Find(fields[0]))
                warnings << where + QStringLiteral("picture %1 is described twice; the first text is kept")
                                        .arg(fields[0]);
            else
                narration.slides.push_back({fields[0], fields[1], fields[2], fields.value(3), line});
        } else {
            warnings << where + QStringLiteral(
                                    "expected 'picture | caption | sentence | drawing', 'intro | sentence' "
                                    "or 'outro | sentence'; line ignored");
        }
    }
    return narration;
}

QHash<QString, QString> ParseCaptions(const QString& text, const QString& fileName, QStringList& warnings) {
    QHash<QString, QString> captions;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = Fields(lines[i]);
        if (fields.isEmpty())
            continue;
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty()) {
            warnings
                << QStringLiteral("%1:%2: expected 'path | text'; line ignored").arg(fileName).arg(i + 1);
            continue;
        }
        // When a path comes twice the later text replaces the earlier one, without a warning.
        captions.insert(NormalisedMediaPath(fields[0]), fields[1]);
    }
    return captions;
}

NarrationTexts ReadNarrationTexts(const QString& folder) {
    NarrationTexts texts;
    const QDir dir(folder);
    // The number is the key, not the name: T7.txt and T07.txt both give topic 7, and the later one
    // in name order replaces the other.
    static const QRegularExpression topicFile(QStringLiteral("^T(\\d+)\\.txt$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Sorting by name keeps the order of the warnings the same from run to run.
    const QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (name.compare(u"captions.txt", Qt::CaseInsensitive) == 0) {
            texts.captions = ParseCaptions(ReadText(path), path, texts.warnings);
            continue;
        }
        if (name.compare(u"screens.txt", Qt::CaseInsensitive) == 0) {
            texts.screens = ParseScreenCatalogue(ReadText(path), path);
            texts.warnings << texts.screens.warnings;
            continue;
        }
        const QRegularExpressionMatch match = topicFile.match(name);
        if (match.hasMatch())
            texts.topics[match.captured(1).toInt()] =
                ParseTopicNarration(ReadText(path), path, texts.warnings);
    }
    return texts;
}

} // namespace tour::media
