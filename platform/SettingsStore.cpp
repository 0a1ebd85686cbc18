#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {
// The user's store, or nothing when there is none to use.
std::unique_ptr<QSettings> openUserStore(const QString& application) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Here QSettings keeps the store in a file under the user's configuration folder, which Qt finds from
    // XDG_CONFIG_HOME or HOME. Without either it would take the file system's root for the home folder;
    // the program then runs without its record instead.
    // (In Qt's test mode the folder lies under HOME whatever XDG_CONFIG_HOME says.)
    const QString configHome =
        QStandardPaths::isTestModeEnabled() ? QString() : qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome.isEmpty() ? qEnvironmentVariable("HOME") : configHome))
        return nullptr;
    // The file QSettings' native format uses for this application, opened by name so that nothing is read
    // before it is known to be a plain file: a FIFO or a device there would block the start for ever.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/%1/%1.conf").arg(application);
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application, application);
#endif
}
}  // namespace

QtSettingsStore::QtSettingsStore(QString application) : m_application(std::move(application)) {}

std::optional<QString> QtSettingsStore::value(const QString& section, const QString& key) {
    const std::unique_ptr<QSettings> settings = openUserStore(m_application);
    if (!settings || settings->status() != QSettings::NoError)
        return std::nullopt;
    settings->beginGroup(section);
    return settings->value(key, QString()).toString();
}

bool QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    const std::unique_ptr<QSettings> settings = openUserStore(m_application);
    if (!settings)
        return false;
    settings->beginGroup(section);
    settings->setValue(key, value);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}
