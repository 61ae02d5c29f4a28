#include "InputBox.h"
#include "InputFrm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vostral {

TInputBox::TInputBox(QObject* owner) : QObject(owner) {}

// The prompt sits at the top left, the edit box is centred one gap below it and the two buttons
// stand one gap below that, a gap apart and centred as a pair. Half-gaps are truncated, so an
// odd Space leaves the buttons one pixel closer than Space.
void TInputBox::Arrange(TfmIpt& form, int space) {
    QLabel& caption = *form.lbCaption;
    QLineEdit& edit = *form.edText;
    QPushButton& ok = *form.btnOK;
    QPushButton& cancel = *form.btnCancel;

    const int width = std::max(
        {caption.width() + 2 * space, edit.width() + 2 * space, 2 * ok.width() + 3 * space});
    caption.move(space, space);
    edit.move(width / 2 - edit.width() / 2, caption.y() + caption.height() + space);
    const int buttonsTop = edit.y() + edit.height() + space;
    ok.move(width / 2 - ok.width() - space / 2, buttonsTop);
    cancel.move(width / 2 + space / 2, buttonsTop);
    form.setFixedSize(width, ok.y() + ok.height() + space);
}

bool TInputBox::Execute() {
    try {
        TfmIpt form;
        if (Title.isEmpty()) Title = QApplication::applicationName();
        form.setWindowTitle(Title);
        form.lbCaption->setText(Caption);
        form.btnOK->setText(OkText);
        form.btnCancel->setText(CancelText);
        form.edText->setText(Text);
        if (EditWidth != 0) form.edText->resize(EditWidth, form.edText->height());
        form.setFont(Font);
        form.lbCaption->adjustSize();
        Arrange(form, Space);

        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
        }
        if (form.exec() != QDialog::Accepted) return false;
        Text = form.edText->text();
        return true;
    } catch (...) {
        // Whatever goes wrong while the dialog is up counts as no answer.
        return false;
    }
}

} // namespace vostral
