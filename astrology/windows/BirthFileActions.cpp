#include "astrology/windows/BirthFileActions.h"

#include "astrology/logic/InputValidation.h"
#include "astrology/windows/frmOpenBirthData.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "births/BirthFiles.h"
#include "births/BirthSearch.h"
#include "births/BirthStore.h"
#include "births/SavedBirthClock.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"

#include <algorithm>
#include <utility>

namespace {
const QString AafFilters = QStringLiteral("AAF birth data (*.aaf);;All files (*)");

QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "12 births are kept."
QString keptText(std::size_t count) {
    return count == 1 ? QStringLiteral("1 birth is kept.") : QStringLiteral("%1 births are kept.").arg(count);
}

// The import summary in one short line: "8 births imported, 2 skipped: line 4, line 9." The skipped are named
// by what the summary gives of each (its line, and its text: the reason, the person where the file gives one).
QString importStatus(const AafImportSummary& summary) {
    QString line = summary.Imported == 1 ? QStringLiteral("1 birth imported")
                                         : QStringLiteral("%1 births imported").arg(summary.Imported);
    const std::size_t skipped = summary.Problems.count();
    if (skipped == 0)
        return line + QLatin1Char('.');
    QStringList which;
    for (const AafProblem& problem : summary.Problems.kept())
        which << (problem.Name.empty() ? QStringLiteral("line %1 (%2)").arg(problem.Line).arg(utf8(problem.Reason))
                                       : QStringLiteral("%1 (%2)").arg(utf8(problem.Name), utf8(problem.Reason)));
    if (skipped > std::size_t(which.size()))
        which << QStringLiteral("%1 more").arg(skipped - std::size_t(which.size()));
    return line + QStringLiteral(", %1 skipped: %2.").arg(skipped).arg(which.join(QStringLiteral("; ")));
}
}  // namespace

BirthFileActions::BirthFileActions(frmSabianSymbolAstrologyMain& window, const Services& services)
    : QObject(&window), m_window(window), m_services(services) {}

bool BirthFileActions::told(const StoreOutcome& outcome) {
    if (!outcome.Ok)
        m_services.messages.show(&m_window, utf8(outcome.Message), MessageIcon::Critical);
    return outcome.Ok;
}

void BirthFileActions::saveBirthData() {
    if (!m_window.Input_Validation())
        return;
    BirthStore& store = m_services.births;
    SavedBirth birth = m_window.enteredBirth();
    std::vector<SavedBirth> saved;
    if (!told(store.list(saved)))
        return;
    // The same name (isSameBirthName); the most recently saved of them is the one replaced.
    std::optional<std::int64_t> replaceId;
    for (const SavedBirth& other : saved) {
        if (!isSameBirthName(other.Name, birth.Name))
            continue;
        const MessageAnswer answer = m_services.messages.show(
            &m_window,
            QStringLiteral("Birth data is already saved under the name %1. Replace it with the birth data entered, or "
                           "keep both?")
                .arg(utf8(trimSpaces(other.Name))),
            MessageIcon::Information, MessageButtons::ReplaceKeepBoth);
        if (answer == MessageAnswer::Cancel)
            return;
        if (answer == MessageAnswer::Replace)
            replaceId = other.Id;
        break;
    }
    if (!told(store.save(birth, replaceId)))
        return;
    // Said without a click: what was saved, and how many births are kept now.
    std::vector<SavedBirth> kept;
    const QString count = store.list(kept).Ok ? QStringLiteral(" ") + keptText(kept.size()) : QString();
    m_window.showStatus(QStringLiteral("Saved the birth data of %1.").arg(utf8(trimSpaces(birth.Name))) + count);
}

void BirthFileActions::openBirthData() {
    BirthStore& store = m_services.births;
    std::vector<SavedBirth> births;
    if (!told(store.list(births)))
        return;
    MessageBoxes& messages = m_services.messages;
    if (births.empty()) {
        messages.show(&m_window, QStringLiteral("No birth data has been saved yet."), MessageIcon::Information);
        return;
    }
    frmOpenBirthData dialog(
        std::move(births), store, messages, [this](const std::vector<SavedBirth>& chosen) { exportBirths(chosen); },
        &m_window);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    // The window holds a birth with its hour; one of unknown time is not filled in at a made-up hour.
    if (!dialog.chosen()->TimeKnown) {
        messages.show(&m_window, utf8(savedBirthTimeUnknownMessage(*dialog.chosen())), MessageIcon::Information);
        return;
    }
    m_window.showBirth(*dialog.chosen());
}

void BirthFileActions::importBirthData() {
    const QString path = m_services.files.openFileName(&m_window, QStringLiteral("Import Birth Data"), AafFilters);
    if (path.isEmpty())
        return;
    AafInputFile in(path);
    if (!in.isOpen()) {
        m_services.messages.show(&m_window,
                                 QStringLiteral("The file %1 could not be opened: %2.").arg(path, in.openError()),
                                 MessageIcon::Critical);
        return;
    }
    const AafImportSummary summary = in.importInto(m_services.births, m_services.clockHistory);
    // The whole summary in a message only where there is more to say (a failure, lines skipped with their
    // reasons, births that were saved already); the short line is said in any case, without a click.
    const std::string text = importSummaryText(summary, path.toStdString(), 20);
    if (!summary.Outcome.Ok || summary.Problems.count() > 0 || summary.AlreadySaved > 0)
        m_services.messages.show(&m_window, utf8(text),
                                 summary.Outcome.Ok ? MessageIcon::Information : MessageIcon::Critical);
    if (!summary.Outcome.Ok) {
        m_window.showStatus(QStringLiteral("Nothing was imported."));
        return;
    }
    std::vector<SavedBirth> kept;
    const QString count = m_services.births.list(kept).Ok ? QStringLiteral(" ") + keptText(kept.size()) : QString();
    m_window.showStatus(importStatus(summary) + count);
}

void BirthFileActions::exportBirthData() {
    std::vector<SavedBirth> births;
    if (!told(m_services.births.list(births)))
        return;
    if (births.empty()) {
        m_services.messages.show(&m_window, QStringLiteral("No birth data has been saved yet."),
                                 MessageIcon::Information);
        return;
    }
    // Oldest first, as they were saved.
    std::reverse(births.begin(), births.end());
    exportBirths(births);
}

void BirthFileActions::exportBirths(const std::vector<SavedBirth>& births) {
    const QString path = m_services.files.saveFileName(&m_window, QStringLiteral("Export Birth Data"),
                                                       QStringLiteral("births.aaf"), AafFilters);
    if (path.isEmpty())
        return;
    // A birth that cannot be a record (a hand-edited database) is left out and named, never written garbled.
    std::vector<std::string> leftOut;
    const std::vector<SavedBirth> written = aafExportableBirths(births, leftOut);
    if (!leftOut.empty()) {
        QString names;
        for (const std::string& why : leftOut)
            names += QLatin1Char('\n') + utf8(why);
        m_services.messages.show(&m_window, QStringLiteral("These births cannot be written and are left out:") + names,
                                 MessageIcon::Error);
    }
    if (const QString failure = exportAafFile(path, written, m_services.clockHistory); !failure.isEmpty()) {
        m_services.messages.show(&m_window, QStringLiteral("The file %1 could not be written: %2").arg(path, failure),
                                 MessageIcon::Critical);
        return;
    }
    m_services.messages.show(
        &m_window,
        written.size() == 1
            ? QStringLiteral("The birth data of 1 person was exported to %1.").arg(path)
            : QStringLiteral("The birth data of %1 people was exported to %2.").arg(written.size()).arg(path),
        MessageIcon::Information);
}
