#include "appframe/ondemand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <cstdio>

namespace appframe {

namespace {

// The folders searched for a private library, in this order: lib/zenfold beside the program's
// bin folder (an installed program, and the build tree, whose tests live in a folder of their
// own), then the program's own folder (a program installed with its libraries).
QStringList LibraryFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(programDir + QStringLiteral("/../lib/zenfold")), programDir};
}

// The entry point `symbol` of the private library `name`, or null (said once on standard error).
QFunctionPointer Resolve(const char* name, const char* symbol) {
    QString why;
    for (const QString& folder : LibraryFolders()) {
        const QString path = folder + QStringLiteral("/lib") + QLatin1String(name) + QStringLiteral(".so");
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded: what it returns lives until the program ends.
        QLibrary library(path);
        if (QFunctionPointer entry = library.resolve(symbol))
            return entry;
        why = library.errorString();
    }
    std::fprintf(stderr, "%s: cannot open lib%s.so: %s\n", qPrintable(QCoreApplication::applicationName()),
                 name, why.isEmpty() ? "not found" : qPrintable(why));
    return nullptr;
}

template <typename Support> Support* Load(const char* name, const char* symbol) {
    using Entry = Support* (*)();
    const auto entry = reinterpret_cast<Entry>(Resolve(name, symbol));
    return entry ? entry() : nullptr;
}

} // namespace

PrintSupport* OnDemandPrintSupport() {
    static PrintSupport* const support = Load<PrintSupport>("appframeprint", "appframe_print_support");
    return support;
}

SvgSupport* OnDemandSvgSupport() {
    static SvgSupport* const support = Load<SvgSupport>("appframesvg", "appframe_svg_support");
    return support;
}

} // namespace appframe
