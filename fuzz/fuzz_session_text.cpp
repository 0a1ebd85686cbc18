// The update reminder's record on any text and in any locale. Properties:
//  - revealing an obscured text gives the text back, and the obscured text is valid UTF-16;
//  - reading a date with any format, text, locale and today never crashes and gives only real dates;
//  - a date written in a locale's short format within 49 years of today reads back as itself;
//  - the reminder on any stored record asks at most once, and whenever it writes, the record it leaves
//    reads back as today (otherwise it could never remind again).
#include "fuzz/FuzzCheck.h"
#include "shell/session/SettingText.h"
#include "shell/session/ShortDate.h"
#include "shell/session/UpdateReminder.h"
#include "tests/doubles/TestServices.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QList>
#include <QLocale>

#include <cstdint>
#include <string>

namespace {

const QList<QLocale>& allLocales() {
    static const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                                   QLocale::AnyTerritory);
    return locales;
}

QString utf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Any date of years 1800 to 2300, the span a computer's clock could plausibly show.
QDate someDay(FuzzedDataProvider& input) {
    static const qint64 first = QDate(1800, 1, 1).toJulianDay();
    static const qint64 last = QDate(2300, 12, 31).toJulianDay();
    return QDate::fromJulianDay(input.ConsumeIntegralInRange<qint64>(first, last));
}

void checkObscuring(const QString& text) {
    const QString obscured = ObscureSettingText(text);
    FUZZ_CHECK(obscured.isValidUtf16());
    FUZZ_CHECK(obscured.toUcs4().size() == text.toUcs4().size());
    FUZZ_CHECK(RevealSettingText(obscured) == text);
}

void checkReading(const std::optional<QDate>& date) {
    FUZZ_CHECK(!date || date->isValid());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt's locale data needs no application object, but one makes the environment the program's own.
    static QCoreApplication application(*argc, *argv);
    (void)allLocales();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const QLocale& locale = allLocales()[input.ConsumeIntegralInRange<qsizetype>(0, allLocales().size() - 1)];
    const QDate today = someDay(input);

    // A stored record as text (any valid text; a store cannot keep half a surrogate pair).
    const QString text = utf8(input.ConsumeRandomLengthString(64));
    checkObscuring(text);
    checkReading(ReadShortDate(text, locale, today));
    checkReading(ReadShortDate(RevealSettingText(text), locale, today));

    // A date format in Qt's syntax, as any locale might carry.
    const QString format = utf8(input.ConsumeRandomLengthString(24));
    checkReading(ReadDate(text, format, locale, today));
    checkReading(ReadDate(text, format, locale, QDate()));

    // Written and read back in the same locale.
    const QDate written = today.addDays(input.ConsumeIntegralInRange(-49 * 365, 49 * 365));
    const QString shortText = ShortDateText(written, locale);
    const std::optional<QDate> read = ReadShortDate(shortText, locale, today);
    if (!read || *read != written) {
        std::fprintf(stderr, "locale %s writes %s as \"%s\" (format \"%s\"), read back as %s; today %s\n",
                     qPrintable(locale.name()), qPrintable(written.toString(Qt::ISODate)), qPrintable(shortText),
                     qPrintable(locale.dateFormat(QLocale::ShortFormat)),
                     read ? qPrintable(read->toString(Qt::ISODate)) : "nothing",
                     qPrintable(today.toString(Qt::ISODate)));
        FUZZ_CHECK(read && *read == written);
    }

    // The reminder itself over the doubles, with the stored text (raw or as an obscured date).
    TestServices doubles;
    doubles.clock.setToday(today);
    const QString key = ObscureSettingText(ReminderKey);
    const QString stored = input.ConsumeBool() ? text : ObscureSettingText(shortText);
    if (input.ConsumeBool())
        doubles.settings.values.insert(SettingsSection + QLatin1Char('/') + key, stored);
    if (input.ConsumeBool())
        doubles.messages.setNextAnswer(MessageAnswer::Yes);
    UpdateReminder(doubles.services, locale);
    FUZZ_CHECK(doubles.messages.shown.size() <= 1);
    FUZZ_CHECK(doubles.settings.writes <= 1);
    if (!doubles.messages.shown.isEmpty())
        FUZZ_CHECK(doubles.settings.writes == 1);
    FUZZ_CHECK(doubles.browser.opened.size() <= doubles.messages.shown.size());
    if (doubles.settings.writes == 1) {
        const QString record = doubles.settings.values.value(SettingsSection + QLatin1Char('/') + key);
        const std::optional<QDate> again = ReadShortDate(RevealSettingText(record), locale, today);
        FUZZ_CHECK(again && *again == today);
    }
    return 0;
}
