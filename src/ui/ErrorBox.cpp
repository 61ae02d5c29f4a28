#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <string>

namespace vostral {

void ShowStartupError(std::string_view message) {
    std::cerr << "vostral: " << message << '\n';
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // Paths and names in the message are the player's: shown as they are, never as markup.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace vostral

namespace vostral {

namespace {

std::string ErrorMessage(std::string_view what, std::string_view why) {
    std::string message(what);
    message += ": ";
    message += why;
    return message;
}

} // namespace

void ShowError(std::string_view what, std::string_view why) {
    ShowStartupError(ErrorMessage(what, why));
}

void ReportError(std::string_view what, std::string_view why) {
    std::cerr << "vostral: " << ErrorMessage(what, why) << std::endl;
}

} // namespace vostral
