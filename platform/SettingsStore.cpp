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
    const QString configHome = QStandardPaths::isTestModeEnabled() ? QString()
                                                                   : qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome.isEmpty() ? qEnvironmentVariable("HOME") : configHome))
        return nullptr;
    // The file QSettings' native format uses for this application, opened by name so that nothing is read
    // before it is known to be a plain file of a sane size: a FIFO or a device there would block the start for
    // ever, and a file of many megabytes would take its time and memory at every start.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/%1/%1.conf").arg(application);
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() || file.size() > QtSettingsStore::MaxRecordBytes))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application, application);
#endif
}
}  // namespace

QtSettingsStore::QtSettingsStore(QString application) : m_application(std::move(application)) {}

QtSettingsStore::~QtSettingsStore() = default;

QSettings* QtSettingsStore::store() {
    if (!m_opened) {
        m_opened = true;
        m_settings = openUserStore(m_application);
    }
    return m_settings.get();
}

std::optional<QString> QtSettingsStore::value(const QString& section, const QString& key) {
    QSettings* settings = store();
    if (!settings || settings->status() != QSettings::NoError)
        return std::nullopt;
    settings->beginGroup(section);
    const QString value = settings->value(key, QString()).toString();
    settings->endGroup();
    return value;
}

bool QtSettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    QSettings* settings = store();
    if (!settings)
        return false;
    settings->beginGroup(section);
    settings->setValue(key, value);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}
