#pragma once
// The update reminder of startup: at most once every fifteen days it asks the user whether to look for a
// newer version. Its one record is the date of the first run or of the last reminder.
#include "platform/SettingsStore.h"

#include <QLocale>
#include <QString>

struct Services;

// The record's key in the settings store's section SettingsSection (SettingsStore.h); the key is stored
// obscured, see SettingText.h, the application name and the section as they are.
inline const QString ReminderKey = QStringLiteral("Duration");

// The reminder's question; the carriage return starts its second line.
inline const QString UpdateQuestion = QStringLiteral("There maybe an update to this software available") + QChar(13)
                                      + QStringLiteral("Do you want to check for an update?");

// How many days the stored date may lie before or after today without a reminder.
inline constexpr int ReminderQuietDays = 14;

// Reads the record; on the first run writes today and returns. Otherwise, when the stored date lies more
// than ReminderQuietDays before or after today, asks the question (information icon, Yes and No), writes
// today whatever the answer, and on Yes opens the update page. A record that cannot be read as a date, or a
// store that cannot be read, ends the reminder without a message and without writing. The date is written
// and read in the locale's short date format.
void UpdateReminder(Services& services, const QLocale& locale = QLocale());
