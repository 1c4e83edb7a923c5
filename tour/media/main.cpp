// tour_media: writes the tour's data tree (pictures, backgrounds, button faces, click sound and
// narration) from the same content files that the player reads.

#include "media/mediagenerator.h"
#include "media/mediaplan.h"
#include "media/narrationtexts.h"

#include "content/tourcontent.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The text goes in as an argument of a fixed "%s" format, so a percent sign in a path or message
// is printed as it stands. The bytes from qPrintable are a temporary that lives until fprintf
// returns.
void Print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", qPrintable(text));
}

// Hashes the bytes of the running executable, so a build with different bytes yields a different
// fingerprint for the generator's options. If the file cannot be opened, the constant "unknown"
// takes its place. Call it only once the application object exists, because the path is asked of
// it.
QByteArray OwnFingerprint() {
    QFile self(QCoreApplication::applicationFilePath());
    if (!self.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("unknown");
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&self);
    return hash.result().toHex();
}

} // namespace

// The exit status is 2 when a required option is absent, 1 when the content does not parse or
// generation reports failure, and 0 otherwise. Warnings and notes are printed but do not change
// it.
int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tour_media"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the tour's pictures, backgrounds and narration."));
    parser.addHelpOption();
    const QCommandLineOption contentOption(
        QStringLiteral("content"), QStringLiteral("Folder of the *.tour files."), QStringLiteral("folder"));
    const QCommandLineOption narrationOption(
        QStringLiteral("narration"),
        QStringLiteral("Folder of the narration texts (default: content/narration)."),
        QStringLiteral("folder"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Data folder to write."),
                                       QStringLiteral("folder"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("Picture threads (default: all cores)."),
                                        QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({contentOption, narrationOption, outOption, jobsOption});
    // This call ends the process itself for --help or an unknown option, so the code below sees
    // only options that parsed.
    parser.process(app);
    if (!parser.isSet(contentOption) || !parser.isSet(outOption)) {
        Print(stderr, QStringLiteral("tour_media: --content and --out are required"));
        return 2;
    }

    // Started after option parsing, so the seconds in the summary cover reading, planning and
    // generating.
    QElapsedTimer clock;
    clock.start();
    const QString contentFolder = parser.value(contentOption);
    const tour::ContentResult content = tour::ReadTourContent(contentFolder);
    // This check must come before the content is dereferenced for the plan. When the result
    // carries no error object, the message names the content folder instead.
    if (!content.IsOk()) {
        Print(stderr, QStringLiteral("%1: error: %2")
                          .arg(content.error ? content.error->ToString() : contentFolder,
                               QStringLiteral("the tour content does not parse; no media written")));
        return 1;
    }
    // With --content set to "content" and no --narration, this gives "content/narration".
    const QString narrationFolder = parser.isSet(narrationOption)
                                        ? parser.value(narrationOption)
                                        : QDir(contentFolder).filePath(QStringLiteral("narration"));
    const tour::media::NarrationTexts texts = tour::media::ReadNarrationTexts(narrationFolder);
    const tour::media::MediaPlan plan = tour::media::BuildMediaPlan(*content.content, texts);
    for (const QString& warning : plan.warnings)
        Print(stderr, QStringLiteral("tour_media: warning: %1").arg(warning));

    tour::media::GenerationOptions options;
    options.outputFolder = parser.value(outOption);
    options.toolFingerprint = OwnFingerprint();
    // The default "0" arrives here as 0, and so does text that is not a number, since toInt then
    // returns 0.
    options.threads = parser.value(jobsOption).toInt();
    const tour::media::GenerationReport report = tour::media::MediaGenerator::Generate(plan, options);
    for (const QString& note : report.notes)
        Print(stderr, QStringLiteral("tour_media: note: %1").arg(note));
    for (const QString& error : report.errors)
        Print(stderr, QStringLiteral("tour_media: error: %1").arg(error));
    // Each arg call fills the lowest-numbered place left, so the calls must stay in the order %1
    // to %8. The first count is the planned items, not the files written. An elapsed time of 1234
    // ms prints as 1.23.
    Print(stdout,
          QStringLiteral("tour_media: %1 files in %2: %3 written, %4 unchanged, %5 removed, %6 warnings, "
                         "%7 s; %8")
              .arg(plan.items.size())
              .arg(QDir(options.outputFolder).absolutePath())
              .arg(report.written)
              .arg(report.unchanged)
              .arg(report.removed)
              .arg(plan.warnings.size())
              .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 2)
              .arg(report.voiceNote));
    return report.IsOk() ? 0 : 1;
}
