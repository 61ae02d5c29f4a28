#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <string>

namespace vostral {

void ShowStartupError(std::string_view message) {
    std::cerr << "vostral: " << message << '\n';
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}

} // namespace vostral

namespace vostral {

void ShowError(std::string_view what, std::string_view why) {
    std::string message(what);
    message += ": ";
    message += why;
    ShowStartupError(message);
}

} // namespace vostral
