// The game's texts through Qt's translation system: the installed translator answers each
// source text in its context, as lupdate listed it in translations/*.ts.
#pragma once

#include "Render.h"
#include "SourceText.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace vostral {

inline QString Translated(const TSourceText& text) {
    return QCoreApplication::translate(text.Context, text.Source);
}

// A text of the window plan: its views point at NUL-terminated literals.
inline QString Translated(const char* context, std::string_view source) {
    return QCoreApplication::translate(context, std::string(source).c_str());
}

// The game's messages rendered with the installed translator.
class TQtTranslator final : public TTranslator {
public:
    std::string Translate(const TSourceText& text) const override {
        return Translated(text).toStdString();
    }
};

} // namespace vostral
