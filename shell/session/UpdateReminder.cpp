/*
 * Compares the stored date with today and, when they are far enough apart, asks the user about
 * updates and stores today as the new date; key and value both pass through the obscuring shift.
 */
#include "shell/session/UpdateReminder.h"

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/chrome/WebLinks.h"
#include "shell/session/SettingText.h"
#include "shell/session/ShortDate.h"

void UpdateReminder(Services& services, const QLocale& locale) {
    const QString key = ObscureSettingText(ReminderKey);
    const QDate today = services.clock.today();
    if (!today.isValid())
        return;
    auto writeToday = [&] {
        // A store that cannot be written is ignored: the reminder simply comes again next time.
        services.settings.setValue(SettingsSection, key, ObscureSettingText(ShortDateText(today, locale)));
    };

    const std::optional<QString> record = services.settings.value(SettingsSection, key);
    if (!record)
        return;
    const QString stored = RevealSettingText(*record);
    // An empty record counts as a first run: the quiet period starts today, without a question.
    if (stored.isEmpty()) {
        writeToday();
        return;
    }
    const std::optional<QDate> date = ReadShortDate(stored, locale, today);
    if (!date)
        return;
    // Negative when the stored date is past. Stored on 1 March, it gives -14 on 15 March, still
    // quiet, and -15 on 16 March, which asks.
    const qint64 days = today.daysTo(*date);
    if (days >= -ReminderQuietDays && days <= ReminderQuietDays)
        return;

    const MessageAnswer answer = services.messages.show(nullptr, UpdateQuestion, MessageIcon::Information,
                                                        MessageButtons::YesNo);
    // Written before the browser opens, with the date taken before the question.
    writeToday();
    if (answer == MessageAnswer::Yes)
        services.browser.open(webAddress(WebLink::UpdatePage));
}
