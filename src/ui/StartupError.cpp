/*
 * Writes the message to standard error before the box opens, since the box blocks until dismissed
 * and needs a QApplication.
 */
#include "StartupError.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace vostral {

void ShowStartupError(std::string_view message) {
    std::cerr << "vostral: " << message << '\n';
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}

} // namespace vostral
