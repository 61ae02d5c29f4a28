// A reusable dialog that asks for one line of text: a prompt, an edit box, OK and Cancel.
// The window is laid out around its prompt every time it opens, so any prompt and font fit.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace vostral {

class TfmIpt;

class TInputBox final : public QObject {
    Q_OBJECT

public:
    explicit TInputBox(QObject* owner = nullptr);

    // The dialog's window as Execute lays it out: client size and the controls' places.
    static void Arrange(TfmIpt& form, int space);

    // Shows the dialog modally. True when it was closed with OK; Text then holds the entry.
    // Cancel, Esc or any failure give false and leave Text as it was.
    bool Execute();

    QString Text;    // offered in the edit box, and the last confirmed entry
    QString Caption; // the prompt above the edit box
    QString Title;   // the window title; empty means the application's name
    QString OkText = QStringLiteral("OK");
    QString CancelText = QStringLiteral("Cancel");
    int EditWidth = 121; // 0 keeps the edit box's design width
    int Space = 16;      // margin and gap of the layout
    QFont Font;
};

} // namespace vostral
