#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
QString saveFailure(const QSaveFile& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QStringLiteral("the data could not be written")
               : reason;
}

// What stands at `path` when it is neither missing nor a regular file ("a folder", "a FIFO (named pipe)"), or
// nothing. A symbolic link counts as what it points to.
QString specialFileKind(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QStringLiteral("a folder");
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISFIFO(status.st_mode))
            return QStringLiteral("a FIFO (named pipe)");
        if (S_ISCHR(status.st_mode))
            return QStringLiteral("a character device");
        if (S_ISBLK(status.st_mode))
            return QStringLiteral("a block device");
        if (S_ISSOCK(status.st_mode))
            return QStringLiteral("a socket");
    }
#endif
    return QStringLiteral("a device or another special file");
}
}  // namespace

// Only a regular file is replaced: renaming the new file over a device node, a FIFO or a socket would take its
// place in the file system (as root, /dev/null itself). A symbolic link to a regular file writes that file and
// stays a link (QSaveFile follows the link). Unbuffered, so that every write's failure is seen: a short write
// is tried again for the rest, which then gives the reason (a full disk, a file-size limit).
QString writeWholeFile(const QString& path, QByteArrayView bytes, std::optional<QFileDevice::Permissions> permissions) {
    if (const QString kind = specialFileKind(path); !kind.isEmpty())
        return QStringLiteral("it is %1, not a regular file, and only a regular file is replaced").arg(kind);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveFailure(file);
    // Set on the temporary file before anything is written, so the data is never readable by others.
    if (permissions && !file.setPermissions(*permissions)) {
        const QString reason = saveFailure(file);
        file.cancelWriting();
        return reason;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.data() + written, bytes.size() - written);
        if (step <= 0) {
            const QString reason = saveFailure(file);
            file.cancelWriting();
            return reason;
        }
        written += step;
    }
    if (!file.commit())
        return saveFailure(file);
    return {};
}
