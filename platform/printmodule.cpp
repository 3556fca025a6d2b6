/*
 * Finds the print module's shared library, loads it and hands out its function table. A successful
 * load is remembered together with its file name, and later calls return it at once. A failure is
 * shown to the user and not remembered, so the next call goes through the whole search again.
 */
#include "platform/printmodule.h"

#include "platform/msgbox.h"
#include "platform/uitext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {
QString& fileOverride()
{
    static QString s;
    return s;
}

// Both fields are set together, and only after a load has succeeded.
struct Loaded {
    QString file;
    const TPrintModule* module = nullptr;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// lib/flexoro beside the executable (build tree), else ../lib/flexoro from
// it (the installed program, and the tests and tools in folders of their
// own in the build tree). The first of them when neither holds the module.
QString moduleFile()
{
    if (!fileOverride().isEmpty()) return fileOverride();
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString name = QStringLiteral("/lib/flexoro/" FLEXORO_PRINT_MODULE_FILE);
    const QStringList candidates = {exeDir + name, QDir::cleanPath(exeDir + QStringLiteral("/..") + name)};
    for (const QString& file : candidates)
        if (QFileInfo::exists(file)) return file;
    return candidates.front();
}
} // namespace

const TPrintModule* printModule()
{
    const QString file = moduleFile();
    Loaded& l = loaded();
    // The file is compared too, so a path set through setPrintModuleFile takes effect even after
    // another module was loaded.
    if (l.module && l.file == file) return l.module;
    QLibrary library(file);
    QString reason;
    const TPrintModule* module = nullptr;
    // Each step runs only if the one before it succeeded, and the first to fail supplies the
    // reason.
    if (!QFileInfo::exists(file)) {
        reason = uiText("Die Datei fehlt.", "The file is missing.");
    } else if (!library.load()) {
        reason = library.errorString();
    } else if (auto entry = reinterpret_cast<const TPrintModule* (*)()>(library.resolve(FLEXORO_PRINT_MODULE_ENTRY)); !entry) {
        reason = library.errorString();
    } else if (module = entry(); !module || module->version != PrintModuleVersion) {
        // The version is checked before any function pointer is used, since another version may
        // lay out the table differently. Clearing the pointer leads into the message below.
        module = nullptr;
        reason = uiText("Das Modul gehört zu einer anderen Version von Flexoro.", "The module belongs to another version of Flexoro.");
    }
    if (!module) {
        showMessage(MsgType::Error,
                    uiText("Das Modul für Drucken und Bilder konnte nicht geladen werden:",
                           "The module for printing and pictures could not be loaded:") +
                        QLatin1Char('\r') + file + QLatin1Char('\r') + reason + QLatin1Char('\r') +
                        uiText("Drucken und das Speichern von Bildern sind nicht möglich.",
                               "Printing and saving pictures are not possible."),
                    mbOK);
        return nullptr;
    }
    // The library stays loaded for the rest of the run.
    l.file = file;
    // The table and its functions lie inside the library, so this pointer is valid only while that
    // stays loaded.
    l.module = module;
    return module;
}

void setPrintModuleFile(const QString& path) { fileOverride() = path; }
