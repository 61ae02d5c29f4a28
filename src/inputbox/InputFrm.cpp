#include "InputFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vostral {

TfmIpt::TfmIpt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lbCaption(new QLabel(this)), edText(new QLineEdit(this)), btnOK(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("fmIpt"));
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    edText->setObjectName(QStringLiteral("edText"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(16);
    setFont(font);

    lbCaption->move(8, 8);
    edText->setGeometry(8, 32, 121, 24);
    btnOK->setGeometry(8, 64, 75, 25);
    btnCancel->setGeometry(88, 64, 75, 25);

    // The edit has the focus when the dialog opens; Enter there presses OK, Esc cancels. Enter
    // (and Space) on a focused button presses that button: the focused Cancel cancels.
    setTabOrder(edText, btnOK);
    setTabOrder(btnOK, btnCancel);
    edText->setFocus();
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnCancel->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace vostral
