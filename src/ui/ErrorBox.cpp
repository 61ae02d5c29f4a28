#include "ErrorBox.h"

#include "Catalogues.h"
#include "Messages.h"
#include "QtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <string>

namespace vostral {

namespace {

// Paths and names in the message are the player's: shown as they are, never as markup.
void CriticalBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(Translated(text::Ok));
    box.exec();
}

std::string ErrorMessage(std::string_view what, std::string_view why) {
    std::string message(what);
    message += ": ";
    message += why;
    return message;
}

// What could not be done in the player's language, and why as the system says it.
QString ShownError(const TSourceText& what, std::string_view why) {
    return QString::fromStdString(ErrorMessage(Translated(what).toStdString(), why));
}

} // namespace

void ShowStartupError(std::string_view message) {
    std::cerr << "vostral: " << message << '\n';
    CriticalBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void ShowError(const TSourceText& what, std::string_view why) {
    ReportError(what, why);
    CriticalBox(ShownError(what, why));
}

void ShowError(const TSourceText& what, std::string_view why, const TSourceText& after) {
    ReportError(what, why);
    CriticalBox(ShownError(what, why) + QStringLiteral("\n\n") + Translated(after));
}

void ReportError(const TSourceText& what, std::string_view why) {
    const std::string english = TranslatorFor(TLanguage::English).Translate(what);
    std::cerr << "vostral: " << ErrorMessage(english, why) << std::endl;
}

} // namespace vostral
