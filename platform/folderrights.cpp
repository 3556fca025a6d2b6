#include "platform/folderrights.h"

#include "platform/uitext.h"

#include <QFileInfo>

QString unwritableFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return QFileInfo(folder).isDir() && !QFileInfo(folder).isWritable() ? folder : QString();
}

QString writeRightsAdvice(const QString& path, const FileResult& r)
{
    if (!failureMayBeRights(r)) return QString();
    if (const QString folder = unwritableFolderOf(path); !folder.isEmpty())
        return uiText("\r\rBitte überprüfen Sie, dass der Ordner\r", "\r\rPlease check that the folder\r") + folder +
               uiText("\rnicht schreibgeschützt ist (z.B. nach Kopieren von CD) und Sie über ausreichende Benutzerrechte "
                      "verfügen, darin zu schreiben.",
                      "\ris not write-protected (e.g. after copying from CD) and that you have sufficient user-rights "
                      "to write in it.");
    return writeRightsAdvice(r);
}
