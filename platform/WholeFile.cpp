#include "platform/WholeFile.h"

#include <QSaveFile>

namespace {
QString saveFailure(const QSaveFile& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QStringLiteral("the data could not be written")
               : reason;
}
}  // namespace

// Unbuffered, so that every write's failure is seen: a short write is tried again for the rest, which then gives
// the reason (a full disk, a file-size limit).
QString writeWholeFile(const QString& path, QByteArrayView bytes, std::optional<QFileDevice::Permissions> permissions) {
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
