#pragma once
// frmFarewell: the window that stays on screen after the main window has closed. It thanks the user with one
// of four messages, invites them to the maker's forum and to the maker's other programs, offers the
// Refer A Friend form, and ends the program when it closes.
#include <QWidget>
#include <array>
#include <functional>

class LinkLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Services;

class frmFarewell final : public QWidget {
    Q_OBJECT
public:
    // endApplication runs when the window is closed by its Exit button or its close box.
    frmFarewell(Services& services, std::function<void()> endApplication, QWidget* parent = nullptr);

    // The four messages, one of which is drawn when the window loads.
    static const std::array<QString, 4>& messages();
    int messageIndex() const { return m_messageIndex; }

    // Centres the window on its screen and shows it above all other windows without taking the focus.
    void showFarewell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSidePanel();
    void buildReferFriend();
    void submit();
    QString textOf(QWidget* box) const;
    void setTextOf(QWidget* box, const QString& text);
    QString placeholderOf(QWidget* box) const;

    Services& m_services;
    std::function<void()> m_end;
    int m_messageIndex = 0;

    QLabel* m_message = nullptr;         // lblMessage
    QPushButton* m_visit = nullptr;      // chkVisit
    QLineEdit* m_name = nullptr;         // txtName
    QLineEdit* m_email = nullptr;        // txtEmail
    QLineEdit* m_friendName = nullptr;   // txtFriendName
    QLineEdit* m_friendEmail = nullptr;  // txtFriendEmail
    QPlainTextEdit* m_text = nullptr;    // txtMessage
};
