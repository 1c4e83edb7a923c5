#pragma once
// Reads the tour's content files (FORMAT.md) into a TourContent and checks the rules that the
// player's engine relies on. It knows the text and the rules only; playing is left to the engine.

#include "content/tourcontent.h"

#include <map>

namespace tour {

class TourContentReader {
public:
    // Reads one content file's text into the content read so far; the first error ends it.
    std::optional<ContentError> ReadFile(const QString& fileName, const QString& text);

    // Checks what spans files (the shared topics that PlaySharedTopic names) and hands over the
    // content, or the first error.
    ContentResult Finish();

    // Every *.tour file of the folder, in name order, then Finish().
    ContentResult ReadFolder(const QString& folder);

private:
    struct SharedCall {
        QString file;
        int line = 0;
        int topic = 0;
    };

    struct OpenFile; // the file being read: its kind, its header and the step being filled

    // The three kinds of line of a content file, and the end of the file.
    std::optional<ContentError> ReadHeader(OpenFile& file, int line, const QString& name,
                                           const QStringList& words);
    std::optional<ContentError> ReadStep(OpenFile& file, int line, const QStringList& words);
    std::optional<ContentError> ReadStatement(OpenFile& file, int line, const QString& name,
                                              const QStringList& words);
    std::optional<ContentError> CloseFile(OpenFile& file);

    std::optional<ContentError> CheckGroup(const GroupScript& group, int groupLine,
                                           const std::map<int, int>& stepLines) const;
    std::optional<ContentError> CheckList(const QString& file, const StatementList& list) const;

    TourContent content_;
    std::map<int, QString> groupFiles_;  // TopicNo -> file that defines it
    std::map<int, QString> sharedFiles_; // shared topic -> file that defines it
    std::vector<SharedCall> sharedCalls_;
};

} // namespace tour
